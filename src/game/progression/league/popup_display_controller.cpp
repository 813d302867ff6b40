/*
 * Plays a queue of popups driven by the popups' own visibility events. When a request's turn comes
 * it subscribes to its popup, and the start of that popup's hiding runs the queue's next step; an
 * empty queue runs the completion callbacks. The step holds a bare pointer to the controller, so
 * whoever starts a sequence must keep the controller alive until it completes.
 */
#include "game/progression/league/popup_display_controller.h"

namespace qz {

ENGINE_DESCRIBE(ShowPopupRequest) {}
ENGINE_DESCRIBE(PopupDisplayController) {}

// An empty hide callback is left out of the list, while the other three are stored as they come
// and tested when their moment arrives.
std::shared_ptr<ShowPopupRequest> ShowPopupRequest::CreateRequest(Ref<IUIVisibilityController> popup,
                                                                  bool isShowImmediately,
                                                                  std::function<void()> onStartShowCallback,
                                                                  std::function<void()> onEndShowCallback,
                                                                  std::function<void()> onStartHideCallback,
                                                                  std::function<void()> onEndHideCallback) {
  auto request = std::make_shared<ShowPopupRequest>();
  request->m_Popup = std::move(popup);
  request->isShowImmediately = isShowImmediately;
  request->onStartShowCallback = std::move(onStartShowCallback);
  request->onEndShowCallback = std::move(onEndShowCallback);
  if (onStartHideCallback) request->onStartHideCallbacks.push_back(std::move(onStartHideCallback));
  request->onEndHideCallback = std::move(onEndHideCallback);
  return request;
}

// The order of this list is fixed: each handler drops its own listener by position, 0 to 3. The
// flag is never cleared, so a request follows one showing of its popup and a second call does
// nothing.
void ShowPopupRequest::Subscribe() {
  if (subscribed || !m_Popup) return;
  subscribed = true;
  listeners = {m_Popup->GetOnStartShowEvent().Subscribe(this, [this] { OnStartShow(); }),
               m_Popup->GetOnEndShowEvent().Subscribe(this, [this] { OnEndShow(); }),
               m_Popup->GetOnStartHideEvent().Subscribe(this, [this] { OnStartHide(); }),
               m_Popup->GetOnEndHideEvent().Subscribe(this, [this] { OnEndHide(); })};
}

namespace {

// The callback is emptied before it runs, so if it triggers the same moment again, it is not run
// twice.
void Once(std::function<void()>& callback) {
  if (auto run = std::exchange(callback, {})) run();
}

}  // namespace

void ShowPopupRequest::OnStartShow() {
  if (m_Popup) m_Popup->GetOnStartShowEvent().Unsubscribe(listeners[0]);
  Once(onStartShowCallback);
}

void ShowPopupRequest::OnEndShow() {
  if (m_Popup) m_Popup->GetOnEndShowEvent().Unsubscribe(listeners[1]);
  Once(onEndShowCallback);
}

// The list is taken out before the loop, so a callback may touch the request's list without
// upsetting the iteration.
void ShowPopupRequest::OnStartHide() {
  if (m_Popup) m_Popup->GetOnStartHideEvent().Unsubscribe(listeners[2]);
  for (auto& callback : std::exchange(onStartHideCallbacks, {})) {
    if (callback) callback();
  }
}

void ShowPopupRequest::OnEndHide() {
  if (m_Popup) m_Popup->GetOnEndHideEvent().Unsubscribe(listeners[3]);
  Once(onEndHideCallback);
}

void PopupDisplayController::Enqueue(std::shared_ptr<ShowPopupRequest> request) {
  m_ShowPopupRequestQueue.push_back(std::move(request));
}

void PopupDisplayController::Enqueue(Ref<IUIVisibilityController> popup, bool isShowImmediately,
                                     std::function<void()> onStartShowCallback, std::function<void()> onEndShowCallback,
                                     std::function<void()> onStartHideCallback,
                                     std::function<void()> onEndHideCallback) {
  if (!popup) return;
  Enqueue(ShowPopupRequest::CreateRequest(std::move(popup), isShowImmediately, std::move(onStartShowCallback),
                                          std::move(onEndShowCallback), std::move(onStartHideCallback),
                                          std::move(onEndHideCallback)));
}

// The callback is registered before the first step because an empty queue completes within this
// very call. Callbacks stay registered afterwards, so showing a second sequence on the same
// controller runs them again.
void PopupDisplayController::ShowPopup(std::function<void()> completedCallback) {
  if (completedCallback) onCompleted.push_back(std::move(completedCallback));
  ShowPopupRecursive();
}

// With A and B queued, the first call shows A, A's hiding shows B, and B's hiding finds the queue
// empty and reports completion, while B may still be animating out.
void PopupDisplayController::ShowPopupRecursive() {
  if (m_ShowPopupRequestQueue.empty()) {
    current.reset();
    NotifyCompletedEvent();
    return;
  }
  current = m_ShowPopupRequestQueue.front();
  m_ShowPopupRequestQueue.pop_front();
  const Ref<IUIVisibilityController> popup = current->popup();
  // A popup that went away while it waited is passed over, so the sequence still ends.
  if (!popup) return ShowPopupRecursive();
  // Subscribing comes before showing, so that events raised during the show call are not missed.
  current->Subscribe();
  // Added at the request's turn and not when it is queued, so a request shared through Combine
  // advances the controller that actually shows it. Being last in the list, it opens the next
  // popup only after the request's own hide actions have run.
  current->onStartHideCallbacks.push_back([this] { ShowPopupRecursive(); });
  if (current->isShowImmediately) {
    popup->ShowImmediately();
  } else {
    popup->Show();
  }
}

// Runs over a copy, so a callback may register another one without invalidating the loop; the new
// one is not called in this round.
void PopupDisplayController::NotifyCompletedEvent() {
  for (auto& callback : std::vector(onCompleted)) {
    if (callback) callback();
  }
}

// The requests are shared, not copied. B is held by the callback and its own callbacks are read
// only on completion, so those added to B later still run. A callback given to A's ShowPopup
// afterwards runs after B's. B must not be null.
std::shared_ptr<PopupDisplayController> PopupDisplayController::Combine(
    std::shared_ptr<PopupDisplayController> a, const std::shared_ptr<PopupDisplayController>& b) {
  for (const auto& request : b->m_ShowPopupRequestQueue) a->m_ShowPopupRequestQueue.push_back(request);
  a->onCompleted.push_back([b] { b->NotifyCompletedEvent(); });
  return a;
}

}  // namespace qz
