#pragma once

#include <array>
#include <vector>

#include "engine/core/math/math.h"

namespace engine {

/// A line in a plane that runs anticlockwise round what it bounds.
struct Outline {
  /// A point of the line with its outward normal.
  struct Point {
    Vec2 position;
    Vec2 normal;
    int corner;  ///< The index in `corners` that it comes from.
  };

  /// Drops repeated corners and turns a clockwise line round. An open line is judged as if closed along x = 0.
  static Outline Through(std::vector<Vec2> corners, bool closed);
  static Outline Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps);

  /// With its sharp corners replaced by arcs.
  Outline Rounded(float radius) const;
  /// One point for each gentle corner, and two for each sharp one: `bevel` apart from it, each facing as its side
  /// does, which shades the cut between them round.
  std::vector<Point> Shaded(float bevel) const;
  /// The corners of a closed line, moved inward by up to `distance`.
  std::vector<Vec2> Inset(float distance) const;
  /// Anticlockwise triangles of corner indices that fill a closed line.
  std::vector<std::array<int, 3>> Triangles() const;
  float Area() const;

  std::vector<Vec2> corners;
  bool closed = false;
};

}  // namespace engine
