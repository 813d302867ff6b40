#pragma once

#include <memory>

#include "game/foundation/prelude.h"
#include "game/framework/visibility/ui_visibility_controller.h"

namespace qz {

class AbstractTweeningVisibilityAnimation;

/// Drives a tweened show/hide animation. An event starts to hear the animation only once it was first asked for.
class TweeningAnimationVisibility : public Component, public IUIVisibilityController {
 public:
  void Show() override;
  void Hide() override;
  void ShowImmediately() override;
  void HideImmediately() override;
  SubscriptionEvent& GetOnStartShowEvent() override;
  SubscriptionEvent& GetOnEndShowEvent() override;
  SubscriptionEvent& GetOnStartHideEvent() override;
  SubscriptionEvent& GetOnEndHideEvent() override;

 private:
  ENGINE_TYPE(TweeningAnimationVisibility, Component);
  using Relayed = std::unique_ptr<SubscriptionEvent> TweeningAnimationVisibility::*;
  SubscriptionEvent& Relay(Relayed relay, Event<>& source);

  std::unique_ptr<SubscriptionEvent> onStartShow, onEndShow, onStartHide, onEndHide;
  Ref<AbstractTweeningVisibilityAnimation> m_TweeningVisibilityAnimation;
};

}  // namespace qz
