#pragma once

#include "game/framework/visibility/subscription_event.h"

namespace qz {

/// How screens, popups and panels are shown and hidden, whatever their animation. Each getter answers the same event
/// every time, so a caller may subscribe once and keep it.
class IUIVisibilityController {
 public:
  virtual ~IUIVisibilityController() = default;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// The end state without animation: inside the call, or at the next tween step where a tween of no length is used.
  virtual void ShowImmediately() = 0;
  virtual void HideImmediately() = 0;
  virtual SubscriptionEvent& GetOnStartShowEvent() = 0;
  virtual SubscriptionEvent& GetOnEndShowEvent() = 0;
  virtual SubscriptionEvent& GetOnStartHideEvent() = 0;
  virtual SubscriptionEvent& GetOnEndHideEvent() = 0;
};

/// The four events, for a controller that makes them with itself.
struct VisibilityEvents {
  SubscriptionEvent onStartShow, onEndShow, onStartHide, onEndHide;
};

}  // namespace qz
