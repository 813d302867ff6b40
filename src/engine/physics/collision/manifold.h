#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/collision/shape.h"

namespace engine::physics {

/// Shapes nearer than this count as touching.
inline constexpr float kSkin = 0.02f;

/// A shape and the way it would go in this step if nothing stopped it.
struct Path {
  const Shape* shape;
  Pose from;
  Pose to;
  float turn;       ///< Radians between the two.
  bool continuous;  ///< Look all along the way, not only at its end.
};

struct ManifoldPoint {
  Vec3 onA;
  Vec3 onB;
  float distance;  ///< Negative when they overlap.
  float impulse = 0.f;
};

/// Where two convex shapes meet, or are about to, at the start of a step.
struct Manifold {
  static constexpr int kMostPoints = 4;

  std::span<ManifoldPoint> Points() { return {points.data(), count}; }
  std::span<const ManifoldPoint> Points() const { return {points.data(), count}; }

  Vec3 normal;  ///< From B to A.
  std::array<ManifoldPoint, kMostPoints> points;
  size_t count = 0;
  Twist friction;  ///< The impulses against sliding and against twisting.
};

/// Appends the contacts that the two shapes have, or will have in this step.
void FindManifolds(const Path& a, const Path& b, std::vector<Manifold>& manifolds);

/// Whether the shapes overlap at the end of their paths or, if one is continuous, on the way.
bool OverlapOnTheWay(const Path& a, const Path& b);

}  // namespace engine::physics
