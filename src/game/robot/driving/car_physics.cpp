#include "game/robot/driving/car_physics.h"

#include "engine/render/mesh.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/motion/common_coroutine.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"
#include "game/robot/driving/car_config_so.h"
#include "game/robot/qz_robot.h"

namespace qz {

namespace {

/// Degrees from upright past which a car is on its side or its back.
constexpr float kTippedAngle = 70.f;
/// Seconds tipped before the car counts as unable to drive.
constexpr float kTippedTime = 1.f;
constexpr float kMostTurnInAStep = 10.f;

/// At most `maxDegrees` from `from` towards `to`, landing on it when that is closer.
Quat TurnTowards(Quat from, Quat to, float maxDegrees) {
  const float c = std::min(std::abs(Dot(from, to)), 1.f);
  const float angle = c > 0.999999f ? 0.f : glm::degrees(2.f * std::acos(c));
  return angle == 0.f ? to : Slerp(from, to, std::min(1.f, maxDegrees / angle));
}

float FlipStrength(FlipForce grade) {
  switch (grade) {
    case FlipForce::Low:
      return 2.f;
    case FlipForce::Medium:
      return 3.f;
    case FlipForce::High:
      return CarPhysics::FLIP_FORCE;
    default:
      return 1.f;
  }
}

}  // namespace

ENGINE_DESCRIBE(CarPhysics) {
  FIELD(turning);
  FIELD(raycastMask);
  FIELD(carConfigSO);
  FIELD(chassisSO);
  FIELD(isPreview);
  FIELD(steeringSpeed);
}

void CarPhysics::Setup(Ref<QZChassisSO> chassis) {
  chassisSO = chassis;
  if (!chassis) return;
  if (const Ref<RigidBody> body = CarRb()) body->SetMass(chassis->mass);
  CarTopSpeedMultiplier = chassis->GetSpeed();
  turning = chassis->Turning();
  steeringSpeed = chassis->steeringSpeed;
}

void CarPhysics::ClearInputs() {
  inputDir = kZero;
  accelInput = 0.f;
  rotationInput = 0.f;
}

float CarPhysics::DriveSpeed() const {
  const float chassisSpeed = chassisSO ? chassisSO->GetSpeed() : 0.f;
  // Grounds lower the top speed below the chassis's own; the reverse's raise is not a speed-up.
  const float ground = chassisSpeed > 0.f ? std::min(CarTopSpeedMultiplier / chassisSpeed, 1.f) : 1.f;
  return chassisSpeed * MAX_SPEED * RobotMovementSpeedMultiplier() * ground;
}

Vec3 CarPhysics::MeasuredVelocity() const { return measuredVelocity; }

// A car on a bare body, as in tests and showcases, has no robot and drives unboosted.
float CarPhysics::RobotMovementSpeedMultiplier() const {
  const Ref<QZRobot> owner = Robot();
  return owner ? owner->MovementSpeedMultiplier() : 1.f;
}

float CarPhysics::RobotRotationSpeedMultiplier() const {
  const Ref<QZRobot> owner = Robot();
  return owner ? owner->RotationSpeedMultiplier() : 1.f;
}

Ref<QZRobot> CarPhysics::Robot() const {
  if (!robot) robot = GetInParents<QZRobot>();
  return robot;
}

float CarPhysics::Turning() const {
  return std::max(TurningMultiplier * turning * RobotRotationSpeedMultiplier(), MIN_TURNING_SPEED);
}

float CarPhysics::SteeringSpeed() const {
  return std::max(SteeringSpeedMultiplier * steeringSpeed * RobotRotationSpeedMultiplier(), MIN_STEERING_SPEED);
}

void CarPhysics::SetLockBrakeTime(float seconds) {
  lockBrakeTime = std::max(lockBrakeTime, Time::Now()) + seconds;
  if (Time::Now() - lockBrakeTime <= 0.f) {
    brakingRoutine.Stop();
    brakingRoutine = {};
  }
}

void CarPhysics::Brake(float duration) {
  if (IsImmobilized() || brakingRoutine.IsRunning() || !carRb || !IsAbleToBrake()) return;
  const float startSpeed = Length(carRb->Velocity());
  brakingRoutine =
      Start(CommonCoroutine::LerpFactor(duration, [this, startSpeed](float t) { SlowDown(t, startSpeed); }));
}

void CarPhysics::SlowDown(float t, float startSpeed) {
  if (!IsImmobilized() && carRb) {
    const float kept = carConfigSO ? carConfigSO->brakingCurve.Evaluate(1.f - t) : 1.f - t;
    const Vec3 velocity = carRb->Velocity();
    const float speed = Length(velocity);
    carRb->SetVelocity(speed > 1e-5f ? velocity / speed * (kept * startSpeed) : kZero);
  }
  if (t >= 1.f) brakingRoutine = {};
}

void CarPhysics::FlipTiming(FlipForce flipForce) { Push(FlipStrength(flipForce)); }

void CarPhysics::Push(float speedChange) {
  const Ref<RigidBody> body = CarRb();
  if (!body) return;
  const Ref<SceneObject> self = object();
  const Vec3 back = -(self->Forward() + self->Up());
  const Vec3 dir = Length(back) > 1e-5f ? Normalized(back) : kZero;
  const Vec3 extents = localBounds.Extents();
  const Vec3 frontBottom = localBounds.center + Vec3(0, 0, extents.z) - Vec3(0, extents.y, 0);
  const Vec3 point = body->object()->PointToWorld(frontBottom) + self->Forward();
  body->SetVelocity(kZero);
  body->AddForceAtPosition(dir * speedChange, point, ForceMode::VelocityChange);
}

bool CarPhysics::IsStandstill() const {
  return std::abs(AccelInput()) >= 0.2f && speedBuffer.GetAvg() <= SPEED_STANDSTILL_THRESHOLD;
}

Bounds CarPhysics::WorldBounds() const {
  const Ref<SceneObject> self = object();
  return {self->PointToWorld(localBounds.center), Vec3(self->WorldMatrix() * Vec4(localBounds.size, 0.f))};
}

const CastHit& CarPhysics::CurrentRaycastHitTarget() {
  if (Time::PhysicsNow() > lastTimeCastRay) {
    lastTimeCastRay = Time::PhysicsNow();
    const Ref<RigidBody> body = CarRb();
    currentRaycastHitTarget = {};
    if (body) {
      // From a little above the body's origin, which sits at its underside and may dip into the floor.
      constexpr float kRise = 0.5f;
      if (auto hit =
              Physics::Raycast(body->Position() + kUp * kRise, kDown, 3.f + kRise, raycastMask, Triggers::Ignore)) {
        currentRaycastHitTarget = *hit;
      }
    }
  }
  return currentRaycastHitTarget;
}

Ref<RigidBody> CarPhysics::CarRb() const {
  if (!carRb) carRb = Get<RigidBody>();
  return carRb;
}

void CarPhysics::OnCreate() {
  ObjectFindCache<CarPhysics>::Add(this);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &CarPhysics::OnLevelStart);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this, &CarPhysics::OnLevelEnded);
}

void CarPhysics::OnStart() {
  MeasureBounds();
  if (!isPreview && (levelController = ObjectFindCache<QZLevelController>::Get())) {
    levelController->OnRemoveAliveCompetitor.Add(this, &CarPhysics::OnRemoveAliveCompetitor);
  }
  if (const Ref<RigidBody> body = CarRb()) lastPosition = body->Position();
}

void CarPhysics::OnDestroy() {
  ObjectFindCache<CarPhysics>::Remove(this);
  if (levelController) levelController->OnRemoveAliveCompetitor.RemoveAll(this);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelEnded, this);
}

void CarPhysics::OnLevelStart() {
  isPreview = false;
  SetCanMove(true);
}

void CarPhysics::OnRemoveAliveCompetitor() {
  if (levelController && levelController->AliveCompetitors().size() <= 1) SetCanMove(false);
}

// Each car gives up its vote when the fight ends, so that nobody drives on over the results.
void CarPhysics::OnLevelEnded() { SetCanMove(false); }

void CarPhysics::MeasureBounds() {
  Ref<Mesh> mesh = Get<Mesh>();
  if (!mesh) mesh = GetInChildren<Mesh>(Inactive::Include);
  if (!mesh || !mesh->model()) return;
  const Ref<SceneObject> holder = mesh->object();
  const Bounds bounds = mesh->LocalBounds();
  localBounds.center = MultiplyPoint(
      ComposeMatrix(holder->LocalPosition(), holder->LocalRotation(), holder->LocalScale()), bounds.center);
  // Turned, not scaled. A quarter turn would make an axis negative, which no box has.
  localBounds.size = glm::abs(holder->LocalRotation() * bounds.size);
}

void CarPhysics::OnPhysicsStep() {
  Sample();
  Drive();
}

void CarPhysics::Drive() {
  const Ref<RigidBody> body = CarRb();
  if (!body) return;
  // Tyres that hold nothing (a speed pad's fling) neither drive nor stop the body.
  if (TireGripFactor <= 0.f) return;
  const Vec3 d = InputDir();
  const bool backing = AccelInput() < 0.f;
  const float grip = std::clamp((FrontTireGripMultiplier + RearTireGripMultiplier) * 0.5f * TireGripFactor, 0.f, 1.f);
  if (grip < 1.f && !IsDashing) {
    // On a slippery floor a push along the ground fades by the grip each step instead of stopping at once.
    const Vec3 velocity = body->Velocity();
    body->SetVelocity({velocity.x * (1.f - grip), velocity.y, velocity.z * (1.f - grip)});
  }
  if (Approximately(d, kZero)) {
    // A dash steers the body itself: it keeps its launch and its heading.
    if (IsDashing) {
      currentRotation = WithY(object()->Forward(), 0.f);
      return;
    }
    if (grip >= 1.f) body->SetVelocity({0.f, body->Velocity().y, 0.f});
    if (backing) MoveBy(-WithY(object()->Forward(), 0.f));
    if (Approximately(currentRotation, kZero)) return;
  } else {
    currentRotation = d;
    MoveBy(backing ? -d : d);
  }
  const Quat target = LookRotation(currentRotation, kUp);
  body->MoveRotation(TurnTowards(body->Rotation(), target, kMostTurnInAStep));
}

void CarPhysics::MoveBy(Vec3 direction) {
  const float length = Length(direction);
  const Vec3 n = length > 1e-5f ? direction / length : kZero;
  const Ref<RigidBody> body = CarRb();
  // The throttle's size scales the speed; a full stick or a full reverse drives at the chassis's speed.
  const float throttle = std::min(std::abs(AccelInput()), 1.f);
  body->MovePosition(body->Position() + n * (DriveSpeed() * throttle * Time::kPhysicsStep));
}

// Runs before this step's move, so it measures the last one.
void CarPhysics::Sample() {
  const Ref<RigidBody> body = CarRb();
  if (!body) return;
  const Vec3 position = body->Position();
  measuredVelocity = (position - lastPosition) / Time::kPhysicsStep;
  lastPosition = position;
  speedBuffer.Add(Length(measuredVelocity));
  positionBuffer.Add(position);

  const bool tipped = Angle(object()->Up(), kUp) > kTippedAngle;
  tiltedTime = tipped ? tiltedTime + Time::kPhysicsStep : 0.f;
  isImmobilizedState = tiltedTime >= kTippedTime;
  const bool wasImmobilized = IsImmobilized();
  immobilizedSmoothBuffer.Add(isImmobilizedState);
  if (IsImmobilized() == wasImmobilized) return;
  if (IsImmobilized()) {
    OnCarImmobilized.Raise();
  } else {
    OnCarRecoveredFromImmobilized.Raise();
  }
}

}  // namespace qz
