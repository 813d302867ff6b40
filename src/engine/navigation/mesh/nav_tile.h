#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/mesh/nav_geometry.h"

struct rcCompactHeightfield;

namespace engine::nav {

/// One square of a mesh. It keeps its ground as a grid of cells, so that an obstacle can be cut out of it without
/// going back to the colliders.
class Tile {
 public:
  static constexpr int kCells = 48;  ///< Along each side.

  /// Samples the square at `place` of the grid that starts at the lowest corner of the geometry's bounds.
  Tile(const Geometry& geometry, const Walker& walker, Vec2i place);
  Tile(Tile&&) noexcept;
  ~Tile();

  Vec2i place() const { return place_; }
  /// Whether a hole of this shape would change the tile.
  bool Touches(const Prism& hole) const;
  /// Marks the ground that these holes leave, and answers with the area of each of its cells: the polygons are made
  /// from those alone, so two sets of holes that leave the same cells make the same polygons.
  std::span<const unsigned char> Cut(std::span<const Prism* const> holes);
  /// The polygons of the ground as last cut, as the path finder stores them; empty when no ground is left.
  std::vector<unsigned char> BuildPolygons();

 private:
  Walker walker_;
  Vec2i place_;
  Bounds bounds_;                                 ///< With the border by which tiles overlap.
  std::unique_ptr<rcCompactHeightfield> ground_;  ///< Null when there is none.
  std::vector<unsigned char> uncutAreas_;
};

}  // namespace engine::nav
