#pragma once

#include "engine/core/math/abs.h"
#include "engine/physics/collision/pose.h"

namespace engine::physics {

/// An axis-aligned box by its corners, the form that overlap tests want.
struct Aabb {
  Vec3 min{0.f};
  Vec3 max{0.f};

  static Aabb Around(Vec3 centre, Vec3 halfSize) { return {centre - halfSize, centre + halfSize}; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 HalfSize() const { return (max - min) * 0.5f; }
  Aabb Grown(float margin) const { return {min - margin, max + margin}; }
  Aabb Joined(const Aabb& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Aabb&) const = default;

  /// The box around this one when it is placed at `pose`.
  Aabb At(const Pose& pose) const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 half = HalfSize();
    return Around(pose.position + axes * Centre(),
                  Abs(axes[0]) * half.x + Abs(axes[1]) * half.y + Abs(axes[2]) * half.z);
  }

  bool Overlaps(const Aabb& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
           min.y <= other.max.y && max.y >= other.min.y;
  }
};

}  // namespace engine::physics
