#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/math/math.h"

namespace engine::physics {

inline constexpr Vec3 kEarthGravity{0.f, -9.81f, 0.f};

/// Where a rigid thing is and how it is turned. Scale is baked into shapes instead.
struct Pose {
  Vec3 position{0.f};
  Quat rotation{1.f, 0.f, 0.f, 0.f};

  Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
  Vec3 ToLocal(Vec3 point) const { return DirectionToLocal(point - position); }
  Vec3 DirectionToLocal(Vec3 direction) const { return glm::conjugate(rotation) * direction; }
  Pose ToWorld(const Pose& local) const { return {ToWorld(local.position), rotation * local.rotation}; }
  Pose ToLocal(const Pose& world) const { return {ToLocal(world.position), glm::conjugate(rotation) * world.rotation}; }
  bool operator==(const Pose&) const = default;
};

/// How fast something moves and turns, in world axes: units and radians a second.
struct Twist {
  Vec3 linear{0.f};
  Vec3 angular{0.f};

  Vec3 At(Vec3 arm) const { return linear + glm::cross(angular, arm); }
  bool operator==(const Twist&) const = default;
};

/// The shortest turn that `rotation` makes: its axis, as long as its angle in radians.
Vec3 TurnOf(Quat rotation);
Quat RotationOf(Vec3 turn);
/// `pose` after `seconds` of `twist` about the world point `pivot`.
Pose Advance(const Pose& pose, Vec3 pivot, const Twist& twist, float seconds);
/// The twist about the local point `pivot` that takes `from` to `to` in `seconds`.
Twist TwistBetween(const Pose& from, const Pose& to, Vec3 pivot, float seconds);
Pose Blend(const Pose& from, const Pose& to, float fraction);
/// Equal but for the rounding that a trip through the scene's transforms adds.
bool AlmostEqual(const Pose& a, const Pose& b);
/// Too far apart to be one step of a motion: whatever did this was put there.
bool IsJump(const Pose& from, const Pose& to);

}  // namespace engine::physics
