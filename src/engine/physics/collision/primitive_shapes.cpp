#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collision/bullet_math.h"
#include "engine/physics/collision/shape.h"

namespace engine::physics {
namespace {

int LargestAxis(Vec3 v) { return v.x >= v.y && v.x >= v.z ? 0 : v.y >= v.z ? 1 : 2; }

Vec3 AxisToward(int axis, Vec3 direction) {
  Vec3 result(0.f);
  result[axis] = direction[axis] < 0.f ? -1.f : 1.f;
  return result;
}

class BoxShape final : public ConvexShape {
 public:
  explicit BoxShape(Vec3 half) : ConvexShape(Kind::Box, {-half, half}, 0.f), bullet_(ToBullet(half)) {}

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
  btBoxShape bullet_;
};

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

}  // namespace

std::unique_ptr<Shape> MakeBox(Vec3 halfSize) {
  if (halfSize[LargestAxis(halfSize)] < kSmallestSize) return nullptr;
  return std::make_unique<BoxShape>(glm::max(halfSize, kSmallestSize));
}

std::unique_ptr<Shape> MakeCapsule(float radius, float halfLength) {
  if (radius < kSmallestSize) return nullptr;
  return std::make_unique<CapsuleShape>(radius, std::max(halfLength, 0.f));
}

}  // namespace engine::physics
