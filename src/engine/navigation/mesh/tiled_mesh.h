#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/navigation/mesh/nav_tile.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine::nav {

/// Walkable polygons in square tiles, with holes that come and go. A hole rebuilds only the tiles it touches.
class TiledMesh {
 public:
  /// Throws when the geometry is too large.
  TiledMesh(const Geometry& geometry, const Walker& walker);
  ~TiledMesh();

  /// Cuts or moves the hole that goes by `id`. Takes effect with `Commit`.
  void SetHole(int id, Prism hole);
  void RemoveHole(int id);
  /// Answers whether any polygon changed, which makes earlier polygon ids stale.
  bool Commit();

  const dtNavMeshQuery& query() const { return *query_; }
  /// How many times a tile's polygons have been built, on any mesh.
  static int BuildCount();

 private:
  /// A tile's polygons for the cells that a set of holes leaves. Holes that switch on and off, or stand still and are
  /// cut again, bring a tile back to a set it has had before; holes that overlap, or reach into the tile without
  /// covering a cell of it, leave the same cells as another set. Building costs far more than either check.
  struct Variant {
    std::vector<Prism> holes;             ///< The set that last left these cells.
    std::vector<unsigned char> areas;     ///< Of the cells, as `Tile::Cut` gives them.
    std::vector<unsigned char> polygons;  ///< As built; the path finder writes its links into a copy.
  };

  struct Slot {
    Tile tile;
    std::vector<unsigned char> polygons;  ///< Lent to `mesh_`.
    std::vector<Variant> variants;        ///< The most recently used first.
    bool isStale = true;
  };

  void MarkStale(const Prism& hole);
  void Rebuild(Slot& slot);

  std::vector<Slot> slots_;
  std::map<int, Prism> holes_;
  bool anyStale_ = true;
  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
};

}  // namespace engine::nav
