/*
 * Drives platforms back and forth between two end points fixed at start. `time` counts trips: its
 * whole numbers are the ends, and each physics step advances it, turns it into a place on the line
 * and moves the body and `movingRoot` there. Derived classes supply the end points, hold the
 * platform back through `IsWaiting` and may end the movement in `OnArrival`. The ground contact
 * calls of the base class hang robots under `movingRoot` or release them.
 */
#include "game/stage/terrain/moving_ground.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(ShuttleGround) {
  FIELD(isFlipDirection);
  FIELD(stopDuration);
  FIELD(randomSpeedRange);
  FIELD(steelPole);
  FIELD(movingRoot);
  FIELD(rb);
}

ENGINE_DESCRIBE(MovingGround) {
  FIELD(poleScaleOffset);
  FIELD(m_StartDelay);
}

ENGINE_DESCRIBE(TopDownGround) {
  FIELD(m_RunOnce);
  FIELD(delayStart);
}

float ShuttleGround::InverseLerp(Vec3 value, Vec3 min, Vec3 max) {
  const float span = Distance(max, min);
  if (span <= 0.f) return 1.f;
  // Only distance counts, not side: with min at 0 and max at 10 on one axis, both 4 and -4 give
  // 0.4.
  return std::min(Distance(value, min) / span, 1.f);
}

float ShuttleGround::PingPong(float t) {
  // Wraps t into one round trip of length 2: t = 1.25 gives 0.75, on the way back, and t = 2.5
  // wraps to 0.5 and gives 0.5.
  const float r = t - 2.f * std::floor(t / 2.f);
  return 1.f - std::abs(std::clamp(r, 0.f, 2.f) - 1.f);
}

float ShuttleGround::PoleHalfLength() const {
  if (!steelPole) return 0.f;
  const Ref<Mesh> mesh = steelPole->Get<Mesh>();
  // The pole's length runs along its local z; without a mesh it counts as 1 long before scaling. A
  // mesh 2 long with a z scale of 3 gives a half length of 3.
  const float half = mesh ? mesh->LocalBounds().size.z * 0.5f : 0.5f;
  return half * steelPole->LocalScale().z;
}

bool ShuttleGround::IsAbleToMove() const { return Time::PhysicsNow() >= timeAbleToMove; }

float ShuttleGround::MovingRange() const { return steelPole ? steelPole->LocalScale().z : 1.f; }

void ShuttleGround::SetMovingRange(float value) {
  if (!steelPole) return;
  const Vec3 scale = steelPole->LocalScale();
  steelPole->SetLocalScale({scale.x, scale.y, value});
}

float ShuttleGround::OriginPos() const {
  const Ends ends = CalcMovingPoint();
  return rb ? InverseLerp(rb->object()->Position(), ends.origin, ends.destination) : 0.f;
}

void ShuttleGround::SetOriginPos(float value) {
  if (!rb) return;
  const Ends ends = CalcMovingPoint();
  // Meant for use before `OnStart`, which reads `time` from this position; later, the next moving
  // step places the platform from `time` again.
  rb->object()->SetPosition(ends.origin + (ends.destination - ends.origin) * std::clamp(value, 0.f, 1.f));
  if (movingRoot) movingRoot->SetPosition(rb->object()->Position());
}

float ShuttleGround::MovingDistance() const {
  const Ends ends = CalcMovingPoint();
  return Distance(ends.origin, ends.destination);
}

void ShuttleGround::OnStart() {
  const Ends ends = CalcMovingPoint();
  // The ends are stored once, so scaling or moving the pole afterwards does not alter the travel.
  movingOriginPoint = ends.origin;
  movingDestinationPoint = ends.destination;
  if (rb) time = InverseLerp(rb->Position(), movingOriginPoint, movingDestinationPoint);
  SetUpContactTest();
  speed = Random().Range(randomSpeedRange.minValue(), randomSpeedRange.maxValue());
}

void ShuttleGround::OnPhysicsStep() {
  if (!rb || IsWaiting() || !IsAbleToMove()) return;
  const float distance = Distance(movingOriginPoint, movingDestinationPoint);
  if (distance <= 0.f) return;
  const float t = time;
  // Dividing by the distance keeps `speed` in units per second: at speed 2 over a distance of 10,
  // a step of 0.02 s adds 0.004.
  const float next = t + Time::kPhysicsStep * speed / distance;
  const float p = PingPong(t);
  // True when a whole number lies between t and next: 0.99 to 1.01 gives 1 on both sides. Odd
  // numbers are the destination, even ones the origin.
  if (std::ceil(t) == std::floor(next)) {
    timeAbleToMove = Time::PhysicsNow() + stopDuration;
    const bool atDestination = static_cast<long>(std::floor(next)) % 2 != 0;
    if (OnArrival(atDestination)) return;
  }
  time = next;
  const Vec3 target = movingOriginPoint + (movingDestinationPoint - movingOriginPoint) * std::clamp(p, 0.f, 1.f);
  rb->MovePosition(target);
  // Riders hang under `movingRoot`, not under the body, so it must follow to the same point.
  if (movingRoot) movingRoot->SetPosition(target);
}

void ShuttleGround::EnterMovingGround(Ref<QZChassis> chassis) {
  if (!chassis || (IgnoresGripped() && chassis->IsGripped())) return;
  riders.Board(chassis, movingRoot);
}

void ShuttleGround::ExitMovingGround(Ref<QZChassis> chassis) {
  // A robot gripped while it rides therefore stays under `movingRoot` until an off-ground call
  // comes after its release.
  if (!chassis || (IgnoresGripped() && chassis->IsGripped())) return;
  riders.Leave(chassis, movingRoot);
}

// Sideways.

ShuttleGround::Ends MovingGround::CalcMovingPoint() const {
  const float h = PoleHalfLength();
  const Vec3 a = object()->PointToWorld({-h, 0.f, 0.f});
  const Vec3 b = object()->PointToWorld({h, 0.f, 0.f});
  return isFlipDirection ? Ends{a, b} : Ends{b, a};
}

void MovingGround::OnStart() {
  After(static_cast<float>(m_StartDelay), [this] { m_IsDelayComplete = true; });
  // The base class must store the end points before the pole is lengthened below; the offset then
  // changes the pole's look but not the travel.
  ShuttleGround::OnStart();
  if (steelPole) {
    const Vec3 scale = steelPole->LocalScale();
    steelPole->SetLocalScale({scale.x, scale.y, scale.z + poleScaleOffset});
  }
}

// Up and down.

ShuttleGround::Ends TopDownGround::CalcMovingPoint() const {
  const float h = PoleHalfLength();
  const Vec3 up = object()->PointToWorld({0.f, h, 0.f});
  const Vec3 down = object()->PointToWorld({0.f, -h, 0.f});
  // When flipped, the destination is the bottom, so a single trip ends there.
  return isFlipDirection ? Ends{up, down} : Ends{down, up};
}

void TopDownGround::OnStart() {
  ShuttleGround::OnStart();
  Start(DelayStart());
}

Routine TopDownGround::DelayStart() {
  // `IsWaiting` reads this same field, so the platform is held until the countdown reaches zero.
  while (delayStart > 0.f) {
    co_await NextFrame();
    delayStart -= Time::Delta();
  }
}

// A single trip ends at the first arrival at the destination, however far a step goes: waiting to start a step
// within a hundredth of the travel from it would let a fast platform pass it and shuttle on.
bool TopDownGround::OnArrival(bool atDestination) {
  if (!m_RunOnce || !atDestination) return false;
  // Keeps `IsWaiting` true from now on. Returning true makes the step stop before it sets its own
  // target, which would replace the exact end point set here.
  m_HasRunOnce = true;
  rb->MovePosition(movingDestinationPoint);
  if (movingRoot) movingRoot->SetPosition(movingDestinationPoint);
  return true;
}

}  // namespace qz
