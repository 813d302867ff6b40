/*
 * Passes show and hide requests on to a tweened animation and raises its four events again as
 * subscription events. Each of these is made when it is first asked for and then kept, so later
 * callers share one object. What the animation raised before that is not repeated.
 */
#include "game/framework/visibility/animations/tweening_animation_visibility.h"

#include "game/framework/visibility/animations/tweening_visibility_animation.h"

namespace qz {

ENGINE_DESCRIBE(TweeningAnimationVisibility) {
  REQUIRED(m_TweeningVisibilityAnimation);
  ACTION(Show);
  ACTION(Hide);
  ACTION(ShowImmediately);
  ACTION(HideImmediately);
}

void TweeningAnimationVisibility::Show() { m_TweeningVisibilityAnimation->Show(); }
void TweeningAnimationVisibility::Hide() { m_TweeningVisibilityAnimation->Hide(); }
void TweeningAnimationVisibility::ShowImmediately() { m_TweeningVisibilityAnimation->ShowImmediately(); }
void TweeningAnimationVisibility::HideImmediately() { m_TweeningVisibilityAnimation->HideImmediately(); }

// `relay` points to one of the four event members, so one function serves them all. The test for
// an empty member keeps the source from being subscribed twice, which would invoke the relay twice
// for one event.
SubscriptionEvent& TweeningAnimationVisibility::Relay(Relayed relay, Event<>& source) {
  if (!(this->*relay)) {
    this->*relay = std::make_unique<SubscriptionEvent>();
    source.Add(this, [this, relay] { (this->*relay)->Invoke(); });
  }
  return *(this->*relay);
}

SubscriptionEvent& TweeningAnimationVisibility::GetOnStartShowEvent() {
  // The animation must be set by now, as its event is reached through the reference.
  return Relay(&TweeningAnimationVisibility::onStartShow, m_TweeningVisibilityAnimation->onStartShowAnimation);
}

SubscriptionEvent& TweeningAnimationVisibility::GetOnEndShowEvent() {
  return Relay(&TweeningAnimationVisibility::onEndShow, m_TweeningVisibilityAnimation->onEndShowAnimation);
}

SubscriptionEvent& TweeningAnimationVisibility::GetOnStartHideEvent() {
  return Relay(&TweeningAnimationVisibility::onStartHide, m_TweeningVisibilityAnimation->onStartHideAnimation);
}

SubscriptionEvent& TweeningAnimationVisibility::GetOnEndHideEvent() {
  return Relay(&TweeningAnimationVisibility::onEndHide, m_TweeningVisibilityAnimation->onEndHideAnimation);
}

}  // namespace qz
