#pragma once

#include "game/foundation/prelude.h"
#include "game/framework/visibility/ui_visibility_controller.h"

namespace qz {

/// A controller that makes its four events with itself, and takes up its authored state when created unless it was
/// shown or hidden before then (while its object was still inactive).
class VisibilityComponent : public Component, public IUIVisibilityController {
 public:
  SubscriptionEvent& GetOnStartShowEvent() override { return onStartShow; }
  SubscriptionEvent& GetOnEndShowEvent() override { return onEndShow; }
  SubscriptionEvent& GetOnStartHideEvent() override { return onStartHide; }
  SubscriptionEvent& GetOnEndHideEvent() override { return onEndHide; }

 protected:
  /// Each of the four operations calls this first.
  void Told() { told_ = true; }
  bool WasTold() const { return told_; }
  void TakeUpDefault(bool shown);

  SubscriptionEvent onStartShow, onEndShow, onStartHide, onEndHide;

 private:
  ENGINE_TYPE(VisibilityComponent, Component);

  bool told_ = false;
};

}  // namespace qz
