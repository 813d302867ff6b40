#include "engine/physics/collision/separation.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <cmath>

#include "engine/physics/collision/bullet_math.h"

namespace engine::physics {
namespace {

using Kind = ConvexShape::Kind;

Separation Reversed(const Separation& s) { return {-s.normal, s.distance, s.point - s.normal * s.distance}; }

Separation SeparateSphere(const Placed& sphere, const Placed& other) {
  const SurfaceDistance surface = other.shape.DistanceTo(other.pose.ToLocal(sphere.pose.position));
  const Vec3 normal = other.pose.rotation * surface.normal;
  const float radius = sphere.shape.rounding();
  return {normal, surface.distance - radius, sphere.pose.position - normal * radius};
}

// Bullet's own test for two boxes says nothing until they overlap, and contacts are needed a step before that.
Separation SeparateBoxes(const Placed& a, const Placed& b, float farEnough) {
  const Pose relative = b.pose.ToLocal(a.pose);
  const glm::mat3 axesA = glm::mat3_cast(relative.rotation);
  const Vec3 halfA = a.shape.bounds().max;
  const Vec3 halfB = b.shape.bounds().max;

  Vec3 normal(0.f);
  float distance = -kInfinity;
  // True once the boxes are known to lie farther apart than is asked about. `reachA` and `reachB` are how far each box
  // reaches along the axis from its centre.
  const auto consider = [&](Vec3 axis, float along, float reachA, float reachB, float handicap) {
    const float gap = std::abs(along) - reachA - reachB;
    if (gap <= distance + handicap) return false;
    distance = gap;
    normal = along < 0.f ? -axis : axis;
    return distance > farEnough;
  };
  const auto reachOfA = [&](Vec3 axis) { return glm::dot(glm::abs(axis * axesA), halfA); };
  const auto gapAlongAll = [&] {
    // Near-ties go to faces, and to the same face every step. Along B's own axes the products with a unit axis are
    // the coordinates themselves, to the bit.
    for (int i = 0; i < 3; ++i) {
      const Vec3 row(axesA[0][i], axesA[1][i], axesA[2][i]);
      const float reachA = glm::dot(glm::abs(row), halfA);
      if (consider(Vec3(i == 0, i == 1, i == 2), relative.position[i], reachA, halfB[i], 0.f)) return;
    }
    for (int i = 0; i < 3; ++i) {
      const Vec3 axis = axesA[i];
      if (consider(axis, glm::dot(relative.position, axis), reachOfA(axis), glm::dot(glm::abs(axis), halfB), 1e-3f)) {
        return;
      }
    }
    for (int i = 0; i < 9; ++i) {
      Vec3 axis = glm::cross(axesA[i / 3], Vec3(i % 3 == 0, i % 3 == 1, i % 3 == 2));
      const float squared = glm::dot(axis, axis);
      if (squared <= 1e-4f) continue;
      axis /= std::sqrt(squared);
      if (consider(axis, glm::dot(relative.position, axis), reachOfA(axis), glm::dot(glm::abs(axis), halfB), 5e-3f)) {
        return;
      }
    }
  };
  gapAlongAll();
  const Vec3 onB = glm::clamp(relative.position, -halfB, halfB);
  const Vec3 onA = glm::clamp((onB - relative.position) * axesA, -halfA, halfA);
  return {b.pose.rotation * normal, distance, a.pose.ToWorld(onA)};
}

Separation SeparateAny(const Placed& a, const Placed& b) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(&a.shape.Bullet(), &b.shape.Bullet(), &simplex, &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ToBullet(a.pose);
  input.m_transformB = ToBullet(b.pose);
  btPointCollector result;
  detector.getClosestPoints(input, result, nullptr);
  if (!result.m_hasResult) return {Vec3(0.f, 1.f, 0.f), kInfinity, a.pose.position};
  const Vec3 normal = FromBullet(result.m_normalOnBInWorld);
  return {normal, result.m_distance, FromBullet(result.m_pointInWorld) + normal * result.m_distance};
}

}  // namespace

Separation Separate(const Placed& a, const Placed& b, float farEnough) {
  if (a.shape.kind() == Kind::Box && b.shape.kind() == Kind::Box) return SeparateBoxes(a, b, farEnough);
  if (a.shape.kind() == Kind::Sphere) return SeparateSphere(a, b);
  if (b.shape.kind() == Kind::Sphere) return Reversed(SeparateSphere(b, a));
  return SeparateAny(a, b);
}

bool Overlap(const Shape& a, const Pose& poseA, const Shape& b, const Pose& poseB) {
  const ConvexShape* convex = a.AsConvex();
  if (!convex) return b.AsConvex() && Overlap(b, poseB, a, poseA);
  const auto overlaps = [&](const ConvexShape& piece) {
    return Separate({*convex, poseA}, {piece, poseB}, 0.f).distance < 0.f;
  };
  if (b.AsConvex()) return overlaps(*b.AsConvex());
  bool found = false;
  b.VisitPieces(a.bounds().At(poseB.ToLocal(poseA)),
                [&](const ConvexShape& piece) { found = found || overlaps(piece); });
  return found;
}

Vec3 NearestPoint(const Shape& shape, const Pose& pose, Vec3 point) {
  const Vec3 local = pose.ToLocal(point);
  SurfaceDistance nearest{kInfinity, Vec3(0.f)};
  shape.VisitPieces(shape.bounds().Grown(1.f), [&](const ConvexShape& piece) {
    if (const SurfaceDistance surface = piece.DistanceTo(local); surface.distance < nearest.distance) nearest = surface;
  });
  return nearest.distance <= 0.f ? point : point - pose.rotation * nearest.normal * nearest.distance;
}

}  // namespace engine::physics
