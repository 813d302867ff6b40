#pragma once

#include <span>
#include <vector>

#include "engine/core/math/math.h"
#include "engine/navigation/nav_area.h"

/// The mesh under a navigation surface. Everything here is in that surface's own space.
namespace engine::nav {

/// Who is to drive on a mesh, and how finely it is made.
struct Walker {
  float radius = 0.f, height = 0.f, climb = 0.f;
  float slope = 0.f;  ///< Degrees.
  float cellSize = 0.f;
};

/// The triangles of one collider.
struct Piece {
  std::vector<Vec3> corners;  ///< Three for each triangle.
  Bounds bounds;
  NavArea area;
  bool isConvex = false;
};

/// A convex outline, seen from above, between two heights.
struct Prism {
  /// The smallest that holds `points`, widened sideways by `margin`.
  static Prism Around(std::span<const Vec3> points, float margin);

  std::vector<Vec3> outline;
  Bounds bounds;
};

/// A space within which all ground is of one area.
struct Zone {
  Prism prism;
  NavArea area;
};

/// All that a mesh is made from.
struct Geometry {
  std::vector<Piece> pieces;
  std::vector<Zone> zones;
  Bounds bounds;  ///< The space to cover.
};

}  // namespace engine::nav
