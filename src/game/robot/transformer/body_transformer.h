#pragma once

#include <vector>

#include "engine/animation/constraints.h"
#include "engine/effects/particle_effect.h"
#include "game/ai/radar_detector.h"
#include "game/robot/health/competitor.h"
#include "game/robot/transformer/body_transformer_config_so.h"

namespace engine {
class Animator;
class BoxCollider;
class SteppingLegs;
}  // namespace engine

namespace qz {

class PvPSlowMotion;
class QZChassis;
class QZRobot;

/// What a transforming robot keeps across its bodies: its form, whether the level lets it change, the slow-motion
/// leaps left, and which of its own changes to the robot are in force.
class BodyTransformerStateTracker : public Component {
 public:
  void Initialize(const BodyTransformerConfigSO& config);
  bool isInitialized() const { return initialized; }

  bool isAbleToTransform = false;
  BodyTransformerState currentState = BodyTransformerState::Idle;
  int slowMotionTimes = 0;
  /// Whether the robot form's speed factor is on the robot; a body that dies standing leaves it for the next to undo.
  bool isAttackSpeedApplied = false;
  /// Whether the car form holds the robot's weapons off; one vote at most, whichever body cast it.
  bool holdsDisarmVote = false;

 private:
  ENGINE_TYPE(BodyTransformerStateTracker, Component);
  bool initialized = false;
};

/// A chassis with two forms: a fast car with its weapons off, and a slower walking robot with them on. It stands up
/// when a robot has stayed within range for a moment, and folds back once none has. Previews show both forms in turn.
class BodyTransformer : public Component {
 public:
  using State = BodyTransformerState;
  using StateTracker = BodyTransformerStateTracker;

  /// Wheel bones that follow the rig in the car form.
  struct BoneParentConstraint {
    ENGINE_RECORD(BoneParentConstraint);

    void Init();
    void UpdatePositionAndRotation();

    bool m_IsFrontWheel = false;
    Ref<SceneObject> m_Source;  ///< Its first child drives the wheels.
    std::vector<Ref<SceneObject>> m_Targets;
    std::vector<Vec3> m_OriginLocalPositions;
    std::vector<Quat> m_OriginLocalRotations;
    Ref<SceneObject> m_FrontWheelPivot;
  };

  /// Changes form; a duration of 0 changes at once.
  void Transform(State state, float duration);
  void PreviewTransformationSequence();
  State currentState() const;
  Ref<QZRobot> robot() const { return m_Robot; }
  bool IsSoundEnabled() const;
  Vec3 GetCenterOfMassOffset() const;
  bool IsTransformationInProgress() const { return m_IsTransformationInProgress; }
  Ref<BodyTransformerConfigSO> ConfigSO() const { return m_ConfigSO; }
  bool isForceSoundEnabled = false;

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(BodyTransformer, Component);
  void OnLevelStart();
  void OnLevelEnded();
  void OnHealthChanged(const Competitor::HealthChangedEventData& data);
  /// The nearest living robot in the radar, other than this one; teammates count.
  Ref<QZRobot> ScanNearestRobot();
  void SetArmed(bool armed);
  void SetAttackSpeed(bool attack);
  void RaiseStarted(float duration);
  void RaiseEnded(float duration);
  Routine AfterStandingUp(float duration, bool slowMotion);
  Routine EndTransformation(float duration);
  Routine TransformSound(State state);
  Routine PreviewSequence();
  Wait Delay(float seconds) const;
  bool IsDead() const;

  Ref<BodyTransformerConfigSO> m_ConfigSO;
  RadarDetector m_RadarDetector;
  Ref<Animator> m_Animator;
  Ref<QZChassis> m_Chassis;
  Ref<SteppingLegs> m_LegsAnimator;
  Ref<BoxCollider> m_BodyCollider;
  Ref<BoxCollider> m_IdleCollider, m_AttackCollider;
  std::vector<Ref<Collider>> m_DetachedPartColliders;
  std::vector<BoneParentConstraint> m_BoneConstraints;
  std::vector<Ref<ParticleEffect>> m_IdleStateVFXs, m_AttackStateVFXs;
  std::vector<Ref<SceneObject>> m_IdleParentConstraintSources, m_AttackParentConstraintSources;
  std::vector<Ref<ParentConstraint>> m_ParentConstraints;

  bool m_IsTransformationInProgress = false;
  float m_IdleToAttackAccumulatedTime = 0.f;
  float m_AttackToIdleAccumulatedTime = 0.f;
  Ref<QZRobot> m_Robot;
  Ref<StateTracker> m_StateTracker;
  Ref<PvPSlowMotion> m_SlowMotion;
  RoutineHandle previewRoutine;
};

}  // namespace qz
