#pragma once

#include "game/robot/driving/smoothing_buffers.h"
#include "game/weapons/melee/smasher_behaviour.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace qz {

class QZChassis;
class QZRobot;

/// Jaws that close as a smasher strikes. A strike that lands with the enemy's body inside the grip zone seizes it:
/// its car and weapons go off and it is carried, lifted, until the hold loosens or times out.
class GripperBehaviour : public SmasherBehaviour {
 public:
  static constexpr float MAX_VELOCITY = 30.f;        ///< Dragging the victim to the hold point.
  static constexpr float MAX_ROTATION_DEGREE = 8.f;  ///< Turning it, each step.
  static constexpr float DROP_TARGET_VELOCITY = 33.f;
  static constexpr float ROTATE_UP = 30.f;  ///< Degrees the arm tilts up while holding.
  static constexpr float GRIPPED_DRAG = 5.69f;
  static constexpr float GRIPPED_ANGULAR_DRAG = 30.69f;
  static constexpr float DROP_TARGET_DISTANCE_THRESHOLD = 1.f;

  bool IsGripAnyone() const { return isGripAnyone; }
  Ref<QZRobot> GrippedRobot() const { return grippedRobot; }
  virtual void GripTarget();
  virtual void ReleaseTarget();

  bool IsAbleToDealDamage(const Contact& contact, QueryResult& result) override;
  void BoostSpeedUpFire(float percent) override;
  /// Ends every boost at once, and the rest returns to its authored length.
  void BoostSpeedUpStop(float percent) override;
  float GetPercentSpeedUp() const override { return 0.f; }

  ActionList<Ref<QZRobot>, Ref<GripperBehaviour>> OnGripped;
  ActionList<Ref<GripperBehaviour>> OnReleased;

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;
  /// The cycle of both kinds of arm: close, hold what was caught until the release condition, open, rest.
  Routine StartBehaviour_CR() override;
  /// Each closing begins here; the horizontal arm tells its pair.
  virtual void OnClosing() {}
  /// A horizontal arm stands frozen while the other arm of its pair holds a robot.
  virtual bool IsFrozen() const { return false; }
  /// A robot caught dead is let go without a hold; the horizontal arm reports it as released.
  virtual void OnCaughtDead() {}

  Ref<RigidBody> CarRB() const;
  Ref<RigidBody> TargetRB() const;
  Ref<QZChassis> TargetChassis() const;
  bool IsReleaseCondition() const;
  /// Carries the victim for one step, and drops it once the hold has loosened for most of the last five.
  void HoldStep();

  float gripDuration = 0.f;  ///< Seconds the jaws wait closed for a catch, less 1.
  float holdDuration = 50.f;
  float liftY = 0.5f;  ///< Height of the hold point above the victim's body.
  float pushZ = 0.5f;  ///< How far the hold point moves forward for a victim too close.
  Ref<engine::BoxCollider> validBoxCollider;
  Ref<engine::BoxCollider> minimumBoxCollider;
  std::vector<Ref<engine::Collider>> colliders;
  bool isGripAnyone = false;
  bool isHolding = false;  ///< Between `GripTarget` and `ReleaseTarget`.
  Ref<QZRobot> grippedRobot;
  Ref<QZChassis> grippedChassis;  ///< The body that was caught; a rebuilt robot has another.
  float originalMass = 0.f;
  float originalDrag = 0.f;
  float originalAngularDrag = 0.f;
  Ref<SceneObject> grippedTargetTransform;
  Ref<SceneObject> liftTransform;
  bool originalTargetContinuous = false;
  SmoothingBoolBuffer dropTargetSmoothBuffer{5, false, 0.8f};
  float gripTimeStamp = 0.f;
  float lastTime = 0.f;  ///< When the jaws last began to close.
  float m_AttackCycleTimeOrginal = 1.f;

 private:
  ENGINE_TYPE(GripperBehaviour, SmasherBehaviour);
  void SetColliders(bool enabled);
};

}  // namespace qz
