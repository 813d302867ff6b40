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

  SurfaceDistance DistanceTo(Vec3 point) const override;
  Vec3 FaceToward(Vec3 direction, Polygon& face) const override;
  /// FaceToward's face turned by `axes` and moved by `offset`: the bits of turning each corner, for a third of the
  /// products.
  Vec3 PlacedFaceToward(Vec3 direction, const glm::mat3& axes, Vec3 offset, Polygon& face) const;
  void AppendTriangles(std::vector<Vec3>& corners) const override;
  const btConvexShape& Bullet() const override { return bullet_; }

 private:
  btBoxShape bullet_;
};

}  // namespace engine::physics
