/*
 * Plays the show and hide of an object by scaling it, moving it or switching it active. `Become`
 * holds the state and turns a repeated request away. An accepted animated request ends the
 * object's earlier tweens, puts it at its starting value and gives a new tween to `PlayAnimated`,
 * which adds easing and events. The immediate calls pass the same check but set the final value
 * directly.
 */
#include "game/framework/visibility/animations/tweening_visibility_animation.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/widgets/animation_config.h"

namespace qz {

ENGINE_DESCRIBE(AbstractTweeningVisibilityAnimation) {
  FIELD(m_DefaultVisibilityState);
  FIELD(m_ConfigPair);
  FIELD(m_ShowAnimationConfigSO);
  FIELD(m_HideAnimationConfigSO);
  FIELD(m_GeneralAnimationConfigSO);
  ACTION(Show);
  ACTION(Hide);
  ACTION(ShowImmediately);
  ACTION(HideImmediately);
}

// One shared config serves both directions under `GeneralConfig`; otherwise each has its own. The
// result may be empty, which `PlayAnimated` and `DurationOf` allow for.
Ref<AnimationConfigSO> AbstractTweeningVisibilityAnimation::showAnimationConfigSO() const {
  return m_ConfigPair == AnimationConfigPair::GeneralConfig ? m_GeneralAnimationConfigSO : m_ShowAnimationConfigSO;
}

Ref<AnimationConfigSO> AbstractTweeningVisibilityAnimation::hideAnimationConfigSO() const {
  return m_ConfigPair == AnimationConfigPair::GeneralConfig ? m_GeneralAnimationConfigSO : m_HideAnimationConfigSO;
}

// The default state doubles as the current one. Starting from Visible, a `Show` returns false and
// does nothing, a `Hide` returns true, and a second `Hide` returns false. The state changes when
// an animation begins, not when it ends, so a `Hide` during a running show is accepted.
bool AbstractTweeningVisibilityAnimation::Become(VisibilityState state) {
  if (m_DefaultVisibilityState == state) return false;
  m_DefaultVisibilityState = state;
  return true;
}

void AbstractTweeningVisibilityAnimation::PlayAnimated(Tween step, bool showing) {
  const Ref<AnimationConfigSO> config = showing ? showAnimationConfigSO() : hideAnimationConfigSO();
  // A custom curve wins over a named ease. With neither, the step keeps the easing it came with.
  if (config && config->isUseCustomEasing()) {
    step.Ease(config->curve());
  } else if (config && config->ease()) {
    step.Ease(*config->ease());
  }
  const auto started = showing ? &AbstractTweeningVisibilityAnimation::RaiseStartShowAnimationEvent
                               : &AbstractTweeningVisibilityAnimation::RaiseStartHideAnimationEvent;
  const auto ended = showing ? &AbstractTweeningVisibilityAnimation::RaiseEndShowAnimationEvent
                             : &AbstractTweeningVisibilityAnimation::RaiseEndHideAnimationEvent;
  // The sequence is made for the same object that the show and hide methods give to `tween::Kill`,
  // so the next request can end it.
  tween::Sequence(object()).Append(step).OnStart(this, started).OnComplete(this, ended);
}

namespace {

// Without a config asset the length is that of a default `AnimationConfig`.
float DurationOf(const Ref<AnimationConfigSO>& config) {
  return config ? config->duration() : AnimationConfig().duration();
}

}  // namespace

ENGINE_DESCRIBE(ScaleTweeningVisibilityAnimation) {
  FIELD(m_OriginalLocalScale);
  FIELD(m_DestinationLocalScale);
}

// The original scale is the hidden end and the destination the shown one; `Hide` runs the same
// pair backwards. The check comes first, because a repeated `Show` would otherwise throw the
// object back to its hidden scale.
void ScaleTweeningVisibilityAnimation::Show() {
  if (!Become(VisibilityState::Visible)) return;
  tween::Kill(object(), true);
  object()->SetLocalScale(m_OriginalLocalScale);
  PlayAnimated(tween::Scale(object(), m_DestinationLocalScale, DurationOf(showAnimationConfigSO())), true);
}

void ScaleTweeningVisibilityAnimation::Hide() {
  if (!Become(VisibilityState::Hidden)) return;
  tween::Kill(object(), true);
  object()->SetLocalScale(m_DestinationLocalScale);
  PlayAnimated(tween::Scale(object(), m_OriginalLocalScale, DurationOf(hideAnimationConfigSO())), false);
}

void ScaleTweeningVisibilityAnimation::ShowImmediately() {
  if (!Become(VisibilityState::Visible)) return;
  tween::Kill(object(), true);
  object()->SetLocalScale(m_DestinationLocalScale);
}

void ScaleTweeningVisibilityAnimation::HideImmediately() {
  if (!Become(VisibilityState::Hidden)) return;
  tween::Kill(object(), true);
  object()->SetLocalScale(m_OriginalLocalScale);
}

ENGINE_DESCRIBE(TranslateTweeningVisibilityAnimation) {
  FIELD(m_PositionProperty);
  FIELD(m_OriginalPosition);
  FIELD(m_DestinationPosition);
}

void TranslateTweeningVisibilityAnimation::Place(Vec3 position) {
  switch (m_PositionProperty) {
    case PositionProperty::LocalPosition:
      return object()->SetLocalPosition(position);
    case PositionProperty::WoldPosition:
      return object()->SetPosition(position);
    case PositionProperty::AnchoredPosition:
      // An anchored position has no depth, so z is set apart: (10, 20, 5) gives the anchored
      // position (10, 20) and a local z of 5. The local position is read after the anchored one is
      // set, so that writing it back keeps the new x and y.
      UiRect::Of(object())->SetAnchoredPosition(Vec2(position));
      return object()->SetLocalPosition(WithZ(object()->LocalPosition(), position.z));
  }
}

// Must use the same kind of position as `Place` for each property, or a slide would start in one
// space and end in another.
Tween TranslateTweeningVisibilityAnimation::MoveTo(Vec3 position, float duration) {
  switch (m_PositionProperty) {
    case PositionProperty::LocalPosition:
      return tween::MoveLocal(object(), position, duration);
    case PositionProperty::WoldPosition:
      return tween::Move(object(), position, duration);
    case PositionProperty::AnchoredPosition:
      break;
  }
  const Ref<SceneObject> moved = object();
  // Joins the anchored x and y with the local z, so that one tween moves all three in step; `set`
  // takes them apart again. Both hold their own reference to the object, as the tween uses them
  // after this method has returned.
  const auto get = [moved] { return Vec3(UiRect::Of(moved)->anchoredPosition(), moved->LocalPosition().z); };
  const auto set = [moved](Vec3 at) {
    UiRect::Of(moved)->SetAnchoredPosition(Vec2(at));
    moved->SetLocalPosition(WithZ(moved->LocalPosition(), at.z));
  };
  return tween::To(moved, get, set, position, duration);
}

void TranslateTweeningVisibilityAnimation::Show() {
  if (!Become(VisibilityState::Visible)) return;
  tween::Kill(object(), true);
  Place(m_OriginalPosition);
  PlayAnimated(MoveTo(m_DestinationPosition, DurationOf(showAnimationConfigSO())), true);
}

void TranslateTweeningVisibilityAnimation::Hide() {
  if (!Become(VisibilityState::Hidden)) return;
  tween::Kill(object(), true);
  Place(m_DestinationPosition);
  PlayAnimated(MoveTo(m_OriginalPosition, DurationOf(hideAnimationConfigSO())), false);
}

void TranslateTweeningVisibilityAnimation::ShowImmediately() {
  if (!Become(VisibilityState::Visible)) return;
  tween::Kill(object(), true);
  Place(m_DestinationPosition);
}

void TranslateTweeningVisibilityAnimation::HideImmediately() {
  if (!Become(VisibilityState::Hidden)) return;
  tween::Kill(object(), true);
  Place(m_OriginalPosition);
}

ENGINE_DESCRIBE(SetActiveVisibilityAnimation) {}

// Goes by the recorded state, not by the object: if it was switched off elsewhere while the state
// is Visible, this leaves it off.
void SetActiveVisibilityAnimation::ShowImmediately() {
  if (Become(VisibilityState::Visible)) object()->SetActive(true);
}

void SetActiveVisibilityAnimation::HideImmediately() {
  if (Become(VisibilityState::Hidden)) object()->SetActive(false);
}

}  // namespace qz
