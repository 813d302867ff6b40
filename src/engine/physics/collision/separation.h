#pragma once

#include "engine/physics/collision/shape.h"

namespace engine::physics {

/// A convex shape somewhere in the world.
struct Placed {
  const ConvexShape& shape;
  Pose pose;
};

/// The direction in which two shapes are farthest apart, or overlap least.
struct Separation {
  Vec3 normal;     ///< From the second shape to the first.
  float distance;  ///< Negative when they overlap.
  Vec3 point;      ///< Where the first comes nearest to the second; for two boxes, see NearPointOfBoxes.
};

/// Once the shapes are known to lie farther apart than `farEnough`, it may stop looking: the distance is then more
/// than `farEnough`, but perhaps less than the whole gap.
Separation Separate(const Placed& a, const Placed& b, float farEnough = kInfinity);

/// The point of two boxes' separation, which Separate leaves out (not a number), as a contact seldom needs it. A rough
/// place: the first box's point nearest to the second's point nearest to the first's centre.
Vec3 NearPointOfBoxes(const Placed& a, const Placed& b);

/// Whether two shapes of any kind overlap. Two meshes never do.
bool Overlap(const Shape& a, const Pose& poseA, const Shape& b, const Pose& poseB);

/// The point of the shape nearest to `point`, which is `point` itself when it is inside.
Vec3 NearestPoint(const Shape& shape, const Pose& pose, Vec3 point);

}  // namespace engine::physics
