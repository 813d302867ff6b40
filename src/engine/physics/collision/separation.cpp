#include "engine/physics/collision/separation.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <array>
#include <cmath>
#include <limits>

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
  const auto reachOfA = [&](Vec3 alongAxesOfA) { return glm::dot(Abs(alongAxesOfA), halfA); };
  const auto gapAlongAll = [&] {
    // Near-ties go to faces, and to the same face every step. Along B's own axes the products with a unit axis are
    // the coordinates themselves, to the bit.
    for (int i = 0; i < 3; ++i) {
      const Vec3 row(axesA[0][i], axesA[1][i], axesA[2][i]);
      const float reachA = glm::dot(Abs(row), halfA);
      if (consider(Vec3(i == 0, i == 1, i == 2), relative.position[i], reachA, halfB[i], 0.f)) return;
    }
    // A's axes against each other, for its own faces: the same products, in the same order, as multiplying each by
    // all three, so the same bits.
    const float a01 = glm::dot(axesA[0], axesA[1]), a02 = glm::dot(axesA[0], axesA[2]);
    const float a12 = glm::dot(axesA[1], axesA[2]);
    const std::array<Vec3, 3> axesAInA{Vec3(glm::dot(axesA[0], axesA[0]), a01, a02),
                                       Vec3(a01, glm::dot(axesA[1], axesA[1]), a12),
                                       Vec3(a02, a12, glm::dot(axesA[2], axesA[2]))};
    for (int i = 0; i < 3; ++i) {
      const Vec3 axis = axesA[i];
      if (consider(axis, glm::dot(relative.position, axis), reachOfA(axesAInA[i]), glm::dot(Abs(axis), halfB), 1e-3f)) {
        return;
      }
    }
    // A's axis across B's axis J lies along B's other two: its third coordinate is 0, which adds nothing to any
    // product, so only the other two are multiplied.
    const auto acrossB = [&]<int J>(const Vec3& side) {
      constexpr int j1 = (J + 1) % 3, j2 = (J + 2) % 3;
      const float squared = side[j2] * side[j2] + side[j1] * side[j1];
      if (squared <= 1e-4f) return false;
      const float length = std::sqrt(squared);
      const float u = side[j2] / length, v = -side[j1] / length;
      Vec3 axis(0.f);
      axis[j1] = u;
      axis[j2] = v;
      const Vec3 alongAxesOfA(axesA[0][j1] * u + axesA[0][j2] * v, axesA[1][j1] * u + axesA[1][j2] * v,
                              axesA[2][j1] * u + axesA[2][j2] * v);
      const float along = relative.position[j1] * u + relative.position[j2] * v;
      const float reachB = std::abs(u) * halfB[j1] + std::abs(v) * halfB[j2];
      return consider(axis, along, reachOfA(alongAxesOfA), reachB, 5e-3f);
    };
    for (int i = 0; i < 3; ++i) {
      const Vec3 side = axesA[i];
      if (acrossB.template operator()<0>(side) || acrossB.template operator()<1>(side) ||
          acrossB.template operator()<2>(side)) {
        return;
      }
    }
  };
  gapAlongAll();
  return {b.pose.rotation * normal, distance, Vec3(std::numeric_limits<float>::quiet_NaN())};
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

Vec3 NearPointOfBoxes(const Placed& a, const Placed& b) {
  const Pose relative = b.pose.ToLocal(a.pose);
  const glm::mat3 axesA = glm::mat3_cast(relative.rotation);
  const Vec3 halfA = a.shape.bounds().max;
  const Vec3 halfB = b.shape.bounds().max;
  const Vec3 onB = glm::clamp(relative.position, -halfB, halfB);
  const Vec3 onA = glm::clamp((onB - relative.position) * axesA, -halfA, halfA);
  return a.pose.ToWorld(onA);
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
