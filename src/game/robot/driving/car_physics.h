#pragma once

#include "engine/physics/physics.h"
#include "game/robot/driving/smoothing_buffers.h"
#include "game/robot/driving/stacked_bool.h"
#include "game/robot/flip_force.h"

namespace qz {

class CarConfigSO;
class QZChassisSO;
class QZLevelController;
class QZRobot;

/// Drives a chassis. Whoever steers writes the inputs; each step the body moves along `InputDir` at the chassis's full
/// speed and turns, upright, towards it. There is no engine, grip or inertia.
class CarPhysics : public Component {
 public:
  static constexpr float FLIP_FORCE = 15.f;
  static constexpr float SPEED_STANDSTILL_THRESHOLD = 1.f;
  static constexpr float MIN_TURNING_SPEED = 0.f;
  static constexpr float MIN_STEERING_SPEED = 0.f;
  static constexpr float MAX_SPEED = 16.f / 3.f;  ///< World units a second for each unit of chassis speed.

  /// Takes the chassis's mass, speed, turning and steering; its speed is read again every step.
  void Setup(Ref<QZChassisSO> chassis);

  bool CanMove() const { return canMove; }
  /// Adds or takes one vote. A car has none until the level starts.
  void SetCanMove(bool vote) { canMove.SetValue(vote); }

  // The inputs read zero while the car cannot move.
  Vec3 InputDir() const { return CanMove() ? inputDir : kZero; }
  void SetInputDir(Vec3 direction) { inputDir = direction; }
  /// Below 0 the car backs away from `InputDir`, or from its own forward when there is none.
  float AccelInput() const { return CanMove() ? accelInput : 0.f; }
  void SetAccelInput(float input) { accelInput = input; }
  float RotationInput() const { return CanMove() ? rotationInput : 0.f; }
  void SetRotationInput(float input) { rotationInput = input; }
  void ClearInputs();

  /// World units a second while it drives, boosts and slows included.
  float DriveSpeed() const;
  /// How fast it really went in the last step. The body's own velocity leaves driving out.
  Vec3 MeasuredVelocity() const;
  float Drag() const { return CarRb()->drag(); }
  void SetDrag(float drag) { CarRb()->SetDrag(drag); }
  float Turning() const;
  void SetTurning(float value) { turning = value; }
  float SteeringSpeed() const;
  void SetSteeringSpeed(float value) { steeringSpeed = value; }
  void SetIsPreview(bool preview) { isPreview = preview; }
  void ResetAcceleration() { currentAcceleration = 0.f; }

  /// Takes the body's own velocity away along the braking curve.
  void Brake(float duration);
  bool IsAbleToBrake() const { return Time::Now() - lockBrakeTime > 0.f; }
  float LockBrakeTime() const { return lockBrakeTime; }
  /// Refuses braking for `seconds` more; locks add up.
  void SetLockBrakeTime(float seconds);

  void Flip() { Push(FLIP_FORCE); }
  void FlipTiming(FlipForce flipForce);

  bool IsImmobilized() const { return immobilizedSmoothBuffer.Get(); }
  bool IsUpsideDown() const { return isImmobilizedState; }
  /// Trying to drive and getting nowhere.
  bool IsStandstill() const;
  Vec3 PreviousOneSecPosition() const { return positionBuffer.GetBuffer().front(); }
  const SmoothingFloatBuffer& SpeedBuffer() const { return speedBuffer; }

  const Bounds& LocalBounds() const { return localBounds; }
  Bounds WorldBounds() const;
  float CalcDiagonalOfBounds() const { return Length(WithY(localBounds.size, 0.f)); }
  LayerMask RaycastMask() const { return raycastMask; }
  /// The ground below, probed at most once a step. Its collider is empty when there is none.
  const CastHit& CurrentRaycastHitTarget();
  Ref<RigidBody> CarRb() const;

  Event<> OnCarImmobilized;
  Event<> OnCarRecoveredFromImmobilized;

  Ref<CarConfigSO> carConfigSO;
  // Grounds, pads and drivers keep these; the step reads none of them.
  float FrontTireGripMultiplier = 1.f;
  float RearTireGripMultiplier = 1.f;
  float TireGripFactor = 1.f;
  float CarTopSpeedMultiplier = 1.f;
  float TurningMultiplier = 1.f;
  float SteeringSpeedMultiplier = 1.f;
  bool CanAutoBalance = true;
  /// A dash moves the body by velocity, which a car without input would otherwise wipe.
  bool IsDashing = false;

 private:
  ENGINE_TYPE(CarPhysics, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

  void OnLevelStart();
  void OnLevelEnded();
  void OnRemoveAliveCompetitor();
  void MeasureBounds();
  void Drive();
  void MoveBy(Vec3 direction);
  float RobotMovementSpeedMultiplier() const;
  float RobotRotationSpeedMultiplier() const;
  Ref<QZRobot> Robot() const;
  void Sample();
  void Push(float speedChange);
  void SlowDown(float t, float startSpeed);

  float turning = 50.f;
  LayerMask raycastMask;
  Vec3 inputDir;
  Bounds localBounds;
  float accelInput = 0.f;
  float rotationInput = 0.f;
  bool isImmobilizedState = false;
  Vec3 currentRotation;  ///< The last direction given, which the body keeps turning to.
  float currentAcceleration = 0.f;
  StackedBool canMove;
  bool isPreview = true;
  float lockBrakeTime = 0.f;
  float lastTimeCastRay = 0.f;
  float steeringSpeed = 0.f;
  float tiltedTime = 0.f;
  CastHit currentRaycastHitTarget;
  Ref<QZChassisSO> chassisSO;
  Ref<QZLevelController> levelController;  ///< None in previews and showcases.
  mutable Ref<QZRobot> robot;
  mutable Ref<RigidBody> carRb;
  Vec3 lastPosition;
  Vec3 measuredVelocity;
  RoutineHandle brakingRoutine;
  SmoothingFloatBuffer speedBuffer{15, 10.f};
  PositionBuffer positionBuffer{60, kZero};
  SmoothingBoolBuffer immobilizedSmoothBuffer{5, false, 0.8f};
};

}  // namespace qz
