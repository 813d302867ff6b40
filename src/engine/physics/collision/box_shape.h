#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/collision/bullet_math.h"
#include "engine/physics/collision/shape.h"

namespace engine::physics {

/// A box about its origin, `half` its size along each axis. Made as a value, it is a query's shape without the heap;
/// `MakeBox` is the checked way to make one that lasts.
class BoxShape final : public ConvexShape {
 public:
  explicit BoxShape(Vec3 half) : ConvexShape(Kind::Box, {-half, half}, 0.f), bullet_(ToBullet(half)) {}

  static int LargestAxis(Vec3 v) { return v.x >= v.y && v.x >= v.z ? 0 : v.y >= v.z ? 1 : 2; }

  SurfaceDistance DistanceTo(Vec3 point) const override {
    const Vec3 half = bounds().max;
    const Vec3 outside = point - glm::clamp(point, -half, half);
    if (const float distance = glm::length(outside); distance > 1e-4f) return {distance, outside / distance};
    const Vec3 beyond = glm::abs(point) - half;
    const int axis = LargestAxis(beyond);
    return {beyond[axis], AxisToward(axis, point)};
  }

  Vec3 FaceToward(Vec3 direction, Polygon& face) const override {
    const int axis = LargestAxis(glm::abs(direction));
    const Vec3 normal = AxisToward(axis, direction);
    const Vec3 middle = normal * bounds().max;
    const Vec3 across = AxisToward((axis + 1) % 3, Vec3(1.f)) * bounds().max;
    const Vec3 along = AxisToward((axis + 2) % 3, Vec3(normal[axis])) * bounds().max;
    for (const Vec3& corner : {across + along, along - across, -across - along, across - along}) {
      face.Add(middle + corner);
    }
    return normal;
  }

  void AppendTriangles(std::vector<Vec3>& corners) const override {
    for (int side = 0; side < 6; ++side) {
      Polygon face;
      FaceToward(AxisToward(side % 3, Vec3(side < 3 ? 1.f : -1.f)), face);
      AppendFan(face, corners);
    }
  }

  const btConvexShape& Bullet() const override { return bullet_; }

 private:
  static Vec3 AxisToward(int axis, Vec3 direction) {
    Vec3 result(0.f);
    result[axis] = direction[axis] < 0.f ? -1.f : 1.f;
    return result;
  }

  btBoxShape bullet_;
};

}  // namespace engine::physics
