#pragma once

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <cmath>

#include "engine/physics/collision/shape.h"

namespace engine::physics {

/// Along Y, with `halfLength` from the middle to the centre of a cap; 0 makes a sphere. Made as a value, it is a
/// query's shape without the heap; `MakeCapsule` is the checked way to make one that lasts.
class CapsuleShape final : public ConvexShape {
 public:
  CapsuleShape(float radius, float halfLength)
      : ConvexShape(halfLength == 0.f ? Kind::Sphere : Kind::Other,
                    Aabb::Around(Vec3(0.f), {radius, radius + halfLength, radius}), radius),
        cap_(0.f, halfLength, 0.f),
        bullet_(radius, 2.f * halfLength) {}

  SurfaceDistance DistanceTo(Vec3 point) const override {
    const Vec3 outward = point - NearestOnEdge(-cap_, cap_, point);
    const float length = glm::length(outward);
    return {length - rounding(), length > 1e-6f ? outward / length : Vec3(1.f, 0.f, 0.f)};
  }

  Vec3 FaceToward(Vec3, Polygon& face) const override {
    face.Add(cap_);
    if (kind() != Kind::Sphere) face.Add(-cap_);
    return Vec3(0.f);
  }

  void AppendTriangles(std::vector<Vec3>& corners) const override {
    constexpr int kSides = 12;
    constexpr int kRingsInCap = 4;  // From the pole to the rim.
    const auto corner = [&](int ring, int side) {
      const bool top = ring < kRingsInCap;
      const float down = kPi / 2.f * static_cast<float>(top ? ring : ring - 1) / (kRingsInCap - 1);
      const float around = 2.f * kPi * static_cast<float>(side) / kSides;
      return (top ? cap_ : -cap_) +
             rounding() * Vec3(std::sin(down) * std::sin(around), std::cos(down), std::sin(down) * std::cos(around));
    };
    for (int ring = 0; ring + 1 < 2 * kRingsInCap; ++ring) {
      for (int side = 0; side < kSides; ++side) {
        corners.insert(corners.end(), {corner(ring, side), corner(ring + 1, side), corner(ring + 1, side + 1),
                                       corner(ring, side), corner(ring + 1, side + 1), corner(ring, side + 1)});
      }
    }
  }

  float Volume() const override { return kPi * rounding() * rounding() * (4.f / 3.f * rounding() + 2.f * cap_.y); }

  Vec3 UnitInertia() const override {
    const float ball = 0.4f * rounding() * rounding();
    const float tumbling = ball + cap_.y * (cap_.y + rounding()) / 2.5f;
    return {tumbling, ball, tumbling};
  }

  const btConvexShape& Bullet() const override { return bullet_; }

 private:
  Vec3 cap_;
  btCapsuleShape bullet_;
};

}  // namespace engine::physics
