#pragma once

#include "engine/tween/tween_handle.h"
#include "game/foundation/prelude.h"

namespace qz {

class AnimationConfigSO;

ENGINE_ENUM(VisibilityState, Visible, Hidden);
ENGINE_ENUM(AnimationConfigPair, SeparateConfig, GeneralConfig);
ENGINE_ENUM(PositionProperty, LocalPosition, WoldPosition, AnchoredPosition);

/// A show and a hide made of tweens. It keeps its own state, so that a repeated show or hide does nothing, even after
/// other code moved the object.
class AbstractTweeningVisibilityAnimation : public Component {
 public:
  virtual void Show() = 0;
  virtual void ShowImmediately() = 0;
  virtual void Hide() = 0;
  virtual void HideImmediately() = 0;

  /// The general asset when both use it.
  Ref<AnimationConfigSO> showAnimationConfigSO() const;
  Ref<AnimationConfigSO> hideAnimationConfigSO() const;
  VisibilityState State() const { return m_DefaultVisibilityState; }

  Event<> onStartShowAnimation, onStartHideAnimation, onEndShowAnimation, onEndHideAnimation;

 protected:
  virtual void RaiseStartShowAnimationEvent() { onStartShowAnimation.Raise(); }
  virtual void RaiseStartHideAnimationEvent() { onStartHideAnimation.Raise(); }
  virtual void RaiseEndShowAnimationEvent() { onEndShowAnimation.Raise(); }
  virtual void RaiseEndHideAnimationEvent() { onEndHideAnimation.Raise(); }

  /// Takes up the request; false when the state is that already.
  bool Become(VisibilityState state);
  /// A sequence of one tween, eased and timed by the configuration, that raises the start and end events of a show
  /// or of a hide.
  void PlayAnimated(Tween step, bool showing);

  VisibilityState m_DefaultVisibilityState = VisibilityState::Visible;  ///< The start, then the current state.

 private:
  ENGINE_TYPE(AbstractTweeningVisibilityAnimation, Component);

  AnimationConfigPair m_ConfigPair = AnimationConfigPair::SeparateConfig;
  Ref<AnimationConfigSO> m_ShowAnimationConfigSO;
  Ref<AnimationConfigSO> m_HideAnimationConfigSO;
  Ref<AnimationConfigSO> m_GeneralAnimationConfigSO;
};

/// Grows from a hidden scale to a shown one, and back.
class ScaleTweeningVisibilityAnimation : public AbstractTweeningVisibilityAnimation {
 public:
  void Show() override;
  void ShowImmediately() override;
  void Hide() override;
  void HideImmediately() override;

 private:
  ENGINE_TYPE(ScaleTweeningVisibilityAnimation, AbstractTweeningVisibilityAnimation);

  Vec3 m_OriginalLocalScale{0.f};     ///< Hidden.
  Vec3 m_DestinationLocalScale{1.f};  ///< Shown.
};

/// Moves between a hidden and a shown position.
class TranslateTweeningVisibilityAnimation : public AbstractTweeningVisibilityAnimation {
 public:
  void Show() override;
  void ShowImmediately() override;
  void Hide() override;
  void HideImmediately() override;

 private:
  ENGINE_TYPE(TranslateTweeningVisibilityAnimation, AbstractTweeningVisibilityAnimation);
  void Place(Vec3 position);
  Tween MoveTo(Vec3 position, float duration);

  PositionProperty m_PositionProperty = PositionProperty::LocalPosition;
  Vec3 m_OriginalPosition{0.f};     ///< Hidden.
  Vec3 m_DestinationPosition{0.f};  ///< Shown.
};

/// Shows by activating its object, at once; it raises no events.
class SetActiveVisibilityAnimation : public AbstractTweeningVisibilityAnimation {
 public:
  void Show() override { ShowImmediately(); }
  void ShowImmediately() override;
  void Hide() override { HideImmediately(); }
  void HideImmediately() override;

 private:
  ENGINE_TYPE(SetActiveVisibilityAnimation, AbstractTweeningVisibilityAnimation);
};

}  // namespace qz
