/*
 * Moves a saw blade back and forth between two points worked out from its rail. The end points are
 * stored at the start or by SetOriginPos, and each physics step advances a running time measured
 * in rail lengths, folds it into a position and notes when an end is passed.
 */
#include "game/stage/obstacles/motion/saw_blade.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"

namespace qz {

ENGINE_DESCRIBE(SawBlade) {
  FIELD(sawRail);
  FIELD(rb);
  FIELD(stopDuration);
  FIELD(speed);
  FIELD(isFlipDirection);
}

std::pair<Vec3, Vec3> SawBlade::CalcMovingPoint() const {
  float half = -kSawWidth;
  if (sawRail) {
    const Ref<Mesh> mesh = sawRail->Get<Mesh>();
    const float extent = mesh ? mesh->LocalBounds().Extents().z : 0.f;
    // With a mesh extent of 0.5 and a rail scale of 10, this is 5 - 1.1 = 3.9 to either side, a
    // travel of 7.8.
    half = extent * sawRail->LocalScale().z - kSawWidth;
  }
  const Vec3 a = object()->PointToWorld(Vec3(-half, 0.f, 0.f));
  const Vec3 b = object()->PointToWorld(Vec3(half, 0.f, 0.f));
  return isFlipDirection ? std::pair{a, b} : std::pair{b, a};
}

float SawBlade::InverseLerp(Vec3 position, Vec3 start, Vec3 far) const {
  const float span = Distance(far, start);
  // End points that meet would otherwise divide by zero.
  if (span <= 0.f) return 0.f;
  return std::min(1.f, Distance(position, start) / span);
}

float SawBlade::OriginPos() const {
  if (!rb) return 0.f;
  const auto [start, far] = CalcMovingPoint();
  return InverseLerp(rb->Position(), start, far);
}

void SawBlade::SetOriginPos(float fraction) {
  const auto [start, far] = CalcMovingPoint();
  movingOriginPoint = start;
  movingDestinationPoint = far;
  if (rb) rb->SetPosition(start + (far - start) * std::clamp(fraction, 0.f, 1.f));
}

float SawBlade::MovingRange() const { return sawRail ? sawRail->LocalScale().z : 1.f; }

void SawBlade::SetMovingRange(float range) {
  if (!sawRail) return;
  Vec3 scale = sawRail->LocalScale();
  scale.z = range;
  // The stored end points stay as they are until SetOriginPos or OnStart works them out again.
  sawRail->SetLocalScale(scale);
}

float SawBlade::MovingDistance() const {
  const auto [start, far] = CalcMovingPoint();
  return Distance(start, far);
}

void SawBlade::OnStart() {
  std::tie(movingOriginPoint, movingDestinationPoint) = CalcMovingPoint();
  // Carries on from where the blade was placed, so the first step does not make it jump.
  if (rb) time = InverseLerp(rb->Position(), movingOriginPoint, movingDestinationPoint);
}

void SawBlade::OnPhysicsStep() {
  if (!rb || !IsAbleToMove()) return;
  const float span = Distance(movingOriginPoint, movingDestinationPoint);
  // End points that meet leave the blade nowhere to go.
  if (span <= 1e-4f) return;
  const float t0 = time;
  // Dividing by the span keeps the world speed steady: 4 units a second over 8 units adds 0.5 a
  // second, 2 s each way.
  const float t1 = t0 + Time::kPhysicsStep * speed / span;
  // Folds the time into a there-and-back fraction: 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 again
  // and 2 gives 0.
  const float f = std::clamp(1.f - std::abs(std::fmod(t0, 2.f) - 1.f), 0.f, 1.f);
  // True when the step reaches or passes a whole number, which is an end of the rail: 0.98 to 1.01
  // compares 1 with 1, while 0.50 to 0.53 compares 1 with 0.
  if (std::ceil(t0) == std::floor(t1)) timeAbleToMove = Time::PhysicsNow() + stopDuration;
  time = t1;
  rb->object()->SetPosition(movingOriginPoint + (movingDestinationPoint - movingOriginPoint) * f);
}

}  // namespace qz
