#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "game/foundation/prelude.h"
#include "game/robot/transformer/body_transformer_state.h"

namespace qz {

/// The tuning of a transforming body.
class BodyTransformerConfigSO : public Asset {
 public:
  BodyTransformerState defaultState() const { return m_DefaultState; }
  AnimatorClock updateMode() const { return m_UpdateMode; }
  bool isAbleToTransform() const { return m_IsAbleToTransform; }
  int maxSlowMotionTimes() const { return m_MaxSlowMotionTimes; }
  int maxCinematicCameraFocusTimes() const { return m_MaxCinematicCameraFocusTimes; }
  float idleToAttackTransformationDuration() const { return m_IdleToAttackTransformationDuration; }
  float attackToIdleTransformationDuration() const { return m_AttackToIdleTransformationDuration; }
  float idleTransformationRange() const { return m_IdleTransformationRange; }
  float attackTransformationRange() const { return m_AttackTransformationRange; }
  float idleToAttackTimeThreshold() const { return m_IdleToAttackTimeThreshold; }
  float attackToIdleTimeThreshold() const { return m_AttackToIdleTimeThreshold; }
  float attackStateSpeed() const { return m_AttackStateSpeed; }
  float explodeForceMultiplier() const { return m_ExplodeForceMultiplier; }
  float timeScale() const { return m_TimeScale; }
  float jumpStrength() const { return m_JumpStrength; }
  float maxJumpStrength() const { return m_MaxJumpStrength; }
  float jumpAngle() const { return m_JumpAngle; }
  int weaponPreviewCycleTimes() const { return m_WeaponPreviewCycleTimes; }
  Vec3 idleCenterOfMassOffset() const { return m_IdleCenterOfMassOffset; }
  Vec3 attackCenterOfMassOffset() const { return m_AttackCenterOfMassOffset; }
  Ref<AnimationClip> idleAnimClip() const { return m_IdleAnimClip; }
  Ref<AnimationClip> attackAnimClip() const { return m_AttackAnimClip; }
  /// Seconds; 0 without a clip.
  float idleToAttackAnimClipLength() const { return m_IdleToAttackAnimClip ? m_IdleToAttackAnimClip->length() : 0.f; }
  float attackToIdleAnimClipLength() const { return m_AttackToIdleAnimClip ? m_AttackToIdleAnimClip->length() : 0.f; }

  BodyTransformerState m_DefaultState = BodyTransformerState::Idle;
  AnimatorClock m_UpdateMode = AnimatorClock::Scaled;  ///< Unscaled runs the change's delays in real time.
  bool m_IsAbleToTransform = true;
  int m_MaxSlowMotionTimes = 1;  ///< Car-to-robot changes of the player's robot that leap in slow motion.
  int m_MaxCinematicCameraFocusTimes = 1;
  float m_IdleToAttackTransformationDuration = 2.f;  ///< Seconds.
  float m_AttackToIdleTransformationDuration = 2.f;  ///< Seconds.
  float m_IdleTransformationRange = 30.f;            ///< Detection radius in the car form.
  float m_AttackTransformationRange = 30.f;          ///< Detection radius in the robot form.
  float m_IdleToAttackTimeThreshold = 0.25f;         ///< Seconds a robot must stay detected.
  float m_AttackToIdleTimeThreshold = 0.25f;         ///< Seconds without any robot detected.
  float m_AttackStateSpeed = 0.75f;                  ///< Factor on the movement speed in the robot form.
  float m_ExplodeForceMultiplier = 1.f;
  float m_TimeScale = 0.1f;
  float m_JumpStrength = 2.f;      ///< Leap speed per unit of body speed.
  float m_MaxJumpStrength = 20.f;  ///< Highest leap speed.
  float m_JumpAngle = 30.f;        ///< Degrees of forward tilt from the body's up.
  int m_WeaponPreviewCycleTimes = 2;
  Vec3 m_IdleCenterOfMassOffset{0.f};
  Vec3 m_AttackCenterOfMassOffset{0.f};
  Ref<AnimationClip> m_IdleAnimClip, m_AttackAnimClip;
  Ref<AnimationClip> m_IdleToAttackAnimClip, m_AttackToIdleAnimClip;

 private:
  ENGINE_TYPE(BodyTransformerConfigSO, Asset);
};

}  // namespace qz
