/*
 * Holds the tiles of one Detour mesh and replaces those whose holes have changed. SetHole and
 * RemoveHole only record the hole and mark the tiles it touches; Commit then rebuilds these, from
 * a remembered variant where one fits. Slots start out stale, so the mesh is empty until the first
 * Commit fills it.
 */
#include "engine/navigation/mesh/tiled_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <stdexcept>

namespace engine::nav {
namespace {

// A polygon's id has 22 bits for these two.
constexpr int kMostTiles = 1024;
// 1024 tiles take 10 bits and 4096 polygons take 12, which uses up the 22.
constexpr int kMostPolygonsInTile = 4096;
constexpr int kSearchNodes = 4096;
/// Sets of holes remembered for each tile.
constexpr size_t kVariantsPerTile = 6;

int builds = 0;

// Compares in order, which works because both sets were gathered from holes_, sorted by id.
bool SameHoles(std::span<const Prism> kept, std::span<const Prism* const> holes) {
  return std::ranges::equal(kept, holes, [](const Prism& a, const Prism* b) {
    return a.outline == b->outline && a.bounds.center == b->bounds.center && a.bounds.size == b->bounds.size;
  });
}

}  // namespace

TiledMesh::TiledMesh(const Geometry& geometry, const Walker& walker)
    : mesh_(std::make_unique<dtNavMesh>()), query_(std::make_unique<dtNavMeshQuery>()) {
  const float side = Tile::kCells * walker.cellSize;
  // With tiles 12 wide, ground of 30 by 5 needs 3 by 1 of them.
  const Vec2 tiles = glm::max(glm::ceil(Vec2(geometry.bounds.size.x, geometry.bounds.size.z) / side), 1.f);
  // Checked before the conversion to int, and negated so that NaN is refused too.
  if (!(tiles.x * tiles.y <= kMostTiles)) throw std::runtime_error("the ground is too large for a navigation mesh");
  const Vec2i count(tiles);
  const Vec3 origin = geometry.bounds.Min();
  const dtNavMeshParams grid{{origin.x, origin.y, origin.z}, side, side, count.x * count.y, kMostPolygonsInTile};
  if (dtStatusFailed(mesh_->init(&grid)) || dtStatusFailed(query_->init(mesh_.get(), kSearchNodes))) {
    throw std::runtime_error("a navigation mesh could not be set up");
  }
  for (int z = 0; z < count.y; ++z) {
    for (int x = 0; x < count.x; ++x) slots_.push_back({Tile(geometry, walker, {x, z})});
  }
}

// mesh_ is declared after slots_ and so destroyed before them, while the polygons lent to it still
// exist.
TiledMesh::~TiledMesh() = default;

int TiledMesh::BuildCount() { return builds; }

void TiledMesh::SetHole(int id, Prism hole) {
  // Marks the tiles under the hole's old place, so that a move refreshes both ends.
  RemoveHole(id);
  MarkStale(hole);
  holes_.emplace(id, std::move(hole));
}

void TiledMesh::RemoveHole(int id) {
  if (const auto hole = holes_.extract(id)) MarkStale(hole.mapped());
}

bool TiledMesh::Commit() {
  if (!std::exchange(anyStale_, false)) return false;
  for (Slot& slot : slots_) {
    if (std::exchange(slot.isStale, false)) Rebuild(slot);
  }
  return true;
}

void TiledMesh::MarkStale(const Prism& hole) {
  for (Slot& slot : slots_) {
    if (slot.tile.Touches(hole)) anyStale_ = slot.isStale = true;
  }
}

void TiledMesh::Rebuild(Slot& slot) {
  const Vec2i place = slot.tile.place();
  // The mesh reads the slot's buffer, so the old tile must leave before that buffer is
  // overwritten.
  if (const dtTileRef old = mesh_->getTileRefAt(place.x, place.y, 0)) mesh_->removeTile(old, nullptr, nullptr);
  std::vector<const Prism*> holes;
  for (const auto& [id, hole] : holes_) {
    if (slot.tile.Touches(hole)) holes.push_back(&hole);
  }
  auto known = std::ranges::find_if(slot.variants, [&](const Variant& each) { return SameHoles(each.holes, holes); });
  if (known == slot.variants.end()) {
    const std::span<const unsigned char> areas = slot.tile.Cut(holes);
    known =
        std::ranges::find_if(slot.variants, [&](const Variant& each) { return std::ranges::equal(each.areas, areas); });
    if (known == slot.variants.end()) {
      // The last variant is the one unused for longest.
      if (slot.variants.size() == kVariantsPerTile) slot.variants.pop_back();
      known = slot.variants.insert(slot.variants.end(), {.areas = {areas.begin(), areas.end()}});
      // Relies on the Cut just above, which left the tile's ground marked for these holes.
      known->polygons = slot.tile.BuildPolygons();
      ++builds;
    }
    known->holes.clear();
    for (const Prism* hole : holes) known->holes.push_back(*hole);
  }
  // Brings the variant to the front and keeps the order of the rest: A, B, C with C in use becomes
  // C, A, B.
  std::rotate(slot.variants.begin(), known, known + 1);
  slot.polygons = slot.variants.front().polygons;
  if (slot.polygons.empty()) return;
  // With no flags the mesh does not own the data, so the slot has to keep it.
  if (dtStatusFailed(mesh_->addTile(slot.polygons.data(), static_cast<int>(slot.polygons.size()), 0, 0, nullptr))) {
    throw std::runtime_error("a tile could not join its navigation mesh");
  }
}

}  // namespace engine::nav
