#pragma once

#include <deque>
#include <functional>

#include "game/foundation/prelude.h"
#include "game/framework/visibility/ui_visibility_controller.h"

namespace qz {

/// One popup of a sequence, with what to do as it starts and ends showing and hiding. It listens to its popup only
/// from its turn on: a permanent screen opened and closed by the player while the sequence waits does not use up its
/// moments.
class ShowPopupRequest : public Object {
 public:
  static std::shared_ptr<ShowPopupRequest> CreateRequest(Ref<IUIVisibilityController> popup, bool isShowImmediately,
                                                         std::function<void()> onStartShowCallback = {},
                                                         std::function<void()> onEndShowCallback = {},
                                                         std::function<void()> onStartHideCallback = {},
                                                         std::function<void()> onEndHideCallback = {});

  Ref<IUIVisibilityController> popup() const { return m_Popup; }
  bool isShowImmediately = false;
  std::function<void()> onStartShowCallback;
  std::function<void()> onEndShowCallback;
  /// Several actions, run in order: the queue adds its own after the request's.
  std::vector<std::function<void()>> onStartHideCallbacks;
  std::function<void()> onEndHideCallback;

  /// Listens to the popup's four moments, each once.
  void Subscribe();
  void OnStartShow();
  void OnEndShow();
  void OnStartHide();
  void OnEndHide();

 private:
  ENGINE_TYPE(ShowPopupRequest, Object);

  Ref<IUIVisibilityController> m_Popup;
  std::vector<ListenerId> listeners;
  bool subscribed = false;
};

/// Shows popups one after the other, each as soon as the one before starts hiding, and tells when the last one has.
class PopupDisplayController : public Object {
 public:
  void Enqueue(std::shared_ptr<ShowPopupRequest> request);
  /// An empty popup is skipped.
  void Enqueue(Ref<IUIVisibilityController> popup, bool isShowImmediately,
               std::function<void()> onStartShowCallback = {}, std::function<void()> onEndShowCallback = {},
               std::function<void()> onStartHideCallback = {}, std::function<void()> onEndHideCallback = {});
  void ShowPopup(std::function<void()> completedCallback = {});
  void ShowPopupRecursive();
  void NotifyCompletedEvent();
  size_t pending() const { return m_ShowPopupRequestQueue.size(); }
  /// A's popups, then B's; B's completion follows A's. B's queue is left as it was.
  static std::shared_ptr<PopupDisplayController> Combine(std::shared_ptr<PopupDisplayController> a,
                                                         const std::shared_ptr<PopupDisplayController>& b);

  std::vector<std::function<void()>> onCompleted;

 private:
  ENGINE_TYPE(PopupDisplayController, Object);

  std::deque<std::shared_ptr<ShowPopupRequest>> m_ShowPopupRequestQueue;
  std::shared_ptr<ShowPopupRequest> current;
};

}  // namespace qz
