/*
 * Samples the colliders within one square of the ground into a grid of cells, and turns that grid
 * into the path finder's data. The constructor does the sampling once: it fills columns of solid
 * spans, filters them, lays the zones over them, erodes the edges by the walker's radius and keeps
 * a copy of the area marks. Cut starts from that copy and clears the holes, and BuildPolygons
 * works on the marks as Cut last left them. A square with nothing to stand on has a null ground_,
 * for which these methods return early.
 */
#include "engine/navigation/mesh/nav_tile.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <stdexcept>

namespace engine::nav {
namespace {

constexpr float kCellHeight = 0.1f;
/// Marks unwalkable ground while sampling. Where pieces coincide the highest mark wins, and no mark at all would lose.
constexpr unsigned char kForbidden = RC_WALKABLE_AREA;

// A mark is the area's index plus one, since Recast keeps 0 for ground that cannot be walked: area
// 2 becomes 3, and Pack takes the one off again.
unsigned char MarkOf(NavArea area) {
  const bool isWalkable = NavAreaMask::All().Contains(area) && area != NavArea::NotWalkable();
  return isWalkable ? static_cast<unsigned char>(area.index + 1) : kForbidden;
}

/// The walker in cells.
struct Cells {
  // The 0.001 keeps a rounding error from adding a cell: a quotient of 3.0001 still gives 3. A
  // radius of 3 cells makes the border 6 and the side 48 + 12 = 60.
  explicit Cells(const Walker& walker)
      : radius(CeilToInt(walker.radius / walker.cellSize - 0.001f)),
        height(std::max(3, CeilToInt(walker.height / kCellHeight))),
        climb(RoundToInt(walker.climb / kCellHeight)),
        border(radius + 3),
        side(Tile::kCells + 2 * border) {}

  // Initialised in this order: border needs radius, and side needs border.
  int radius, height, climb, border, side;
};

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("a tile of the navigation mesh could not be built");
}

/// Turns pieces into columns of solid spans.
class Sampler {
 public:
  Sampler(const Walker& walker, const Bounds& bounds) : walker_(walker), cells_(walker), bounds_(bounds) {
    Prepare(solid_);
  }

  void Add(const Piece& piece) {
    if (!piece.isConvex) return Rasterise(piece, solid_);
    // Triangles give only a shell, and the floor inside a large block would count as ground. So fill each column.
    rcHeightfield shell;
    Prepare(shell);
    Rasterise(piece, shell);
    for (int cell = 0; cell < cells_.side * cells_.side; ++cell) {
      const rcSpan* bottom = shell.spans[cell];
      if (!bottom) continue;
      const rcSpan* top = bottom;
      while (top->next) top = top->next;
      // One span from the lowest bottom to the highest top, with the mark of the top surface.
      // Cells lie row by row: with a side of 60, cell 125 is x 5, z 2.
      Check(
          rcAddSpan(&context_, solid_, cell % cells_.side, cell / cells_.side, bottom->smin, top->smax, top->area, 1));
    }
  }

  /// Null when there is nothing to stand on.
  std::unique_ptr<rcCompactHeightfield> Ground() {
    // This filter can make a low unwalkable step walkable, while the two after it take ground
    // away, so it runs first.
    rcFilterLowHangingWalkableObstacles(&context_, cells_.climb, solid_);
    rcFilterLedgeSpans(&context_, cells_.height, cells_.climb, solid_);
    rcFilterWalkableLowHeightSpans(&context_, cells_.height, solid_);
    // Forbidden ground still counts here, as its mark is not 0, so that a zone can yet open it.
    if (rcGetHeightFieldSpanCount(&context_, solid_) == 0) return nullptr;
    auto ground = std::make_unique<rcCompactHeightfield>();
    Check(rcBuildCompactHeightfield(&context_, cells_.height, cells_.climb, solid_, *ground));
    return ground;
  }

 private:
  void Prepare(rcHeightfield& field) {
    const Vec3 min = bounds_.Min(), max = bounds_.Max();
    Check(
        rcCreateHeightfield(&context_, field, cells_.side, cells_.side, &min.x, &max.x, walker_.cellSize, kCellHeight));
  }

  void Rasterise(const Piece& piece, rcHeightfield& field) {
    const float flattest = std::cos(walker_.slope * kDegToRad);
    for (size_t first = 0; first + 2 < piece.corners.size(); first += 3) {
      const Vec3 &a = piece.corners[first], &b = piece.corners[first + 1], &c = piece.corners[first + 2];
      // Ground that is too steep or faces down gets no mark, but is still drawn in, because it
      // blocks the way. At a slope of 45 degrees the limit is about 0.707, and level ground has 1.
      const unsigned char mark = Normalized(Cross(b - a, c - a)).y > flattest ? MarkOf(piece.area) : RC_NULL_AREA;
      Check(rcRasterizeTriangle(&context_, &a.x, &b.x, &c.x, mark, field, 1));
    }
  }

  rcContext context_{false};
  const Walker& walker_;
  Cells cells_;
  Bounds bounds_;
  rcHeightfield solid_;
};

// Recast passes over cells marked 0, so a zone cannot open ground that is too steep. Of two zones
// that overlap, the later wins.
void Mark(rcCompactHeightfield& ground, const Prism& prism, unsigned char mark) {
  if (prism.outline.size() < 3) return;
  rcContext context(false);
  rcMarkConvexPolyArea(&context, &prism.outline[0].x, static_cast<int>(prism.outline.size()), prism.bounds.Min().y,
                       prism.bounds.Max().y, mark, ground);
}

std::vector<unsigned char> Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const Walker& walker,
                                Vec2i place) {
  // Detour's filters test flags, so each polygon gets the mask of its one area.
  for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = NavAreaMask::Of({--polygons.areas[i]}).bits;
  dtNavMeshCreateParams tile{
      .verts = polygons.verts,
      .vertCount = polygons.nverts,
      .polys = polygons.polys,
      .polyFlags = polygons.flags,
      .polyAreas = polygons.areas,
      .polyCount = polygons.npolys,
      .nvp = polygons.nvp,
      .detailMeshes = detail.meshes,
      .detailVerts = detail.verts,
      .detailVertsCount = detail.nverts,
      .detailTris = detail.tris,
      .detailTriCount = detail.ntris,
      .tileX = place.x,
      .tileY = place.y,
      .walkableHeight = walker.height,
      .walkableRadius = walker.radius,
      .walkableClimb = walker.climb,
      .cs = polygons.cs,
      .ch = polygons.ch,
  };
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&tile, &data, &size));
  // Detour allocated the data, so dtFree must release it, once the vector has its copy.
  const std::unique_ptr<unsigned char, decltype(&dtFree)> owner(data, dtFree);
  return {data, data + size};
}

}  // namespace

Tile::Tile(const Geometry& geometry, const Walker& walker, Vec2i place) : walker_(walker), place_(place) {
  const Cells cells(walker);
  // The square starts a border early: at place 1, with a border of 6 and cells of 0.25, it starts
  // at (48 - 6) * 0.25 = 10.5 instead of 12.
  const Vec2 corner = Vec2(place * kCells - cells.border) * walker.cellSize;
  const float side = static_cast<float>(cells.side) * walker.cellSize;
  const Vec3 min = geometry.bounds.Min() + Vec3(corner.x, 0.f, corner.y);
  bounds_ = Bounds::FromMinMax(min, min + Vec3(side, geometry.bounds.size.y, side));

  Sampler sampler(walker, bounds_);
  for (const Piece& piece : geometry.pieces) {
    if (piece.bounds.Intersects(bounds_)) sampler.Add(piece);
  }
  ground_ = sampler.Ground();
  if (!ground_) return;

  for (const Zone& zone : geometry.zones) Mark(*ground_, zone.prism, MarkOf(zone.area));
  const std::span areas(ground_->areas, ground_->spanCount);
  // Only after the zones, which may overwrite forbidden ground, and before the erosion, which
  // keeps its distance from cells marked 0.
  std::ranges::replace(areas, kForbidden, RC_NULL_AREA);
  rcContext context(false);
  // Holes are cut after this and are not eroded, so a prism has to bring its own margin.
  Check(rcErodeWalkableArea(&context, cells.radius, *ground_));
  uncutAreas_.assign(areas.begin(), areas.end());
}

// Defined here because the header only declares rcCompactHeightfield, which unique_ptr must see
// whole to delete it.
Tile::Tile(Tile&&) noexcept = default;

Tile::~Tile() = default;

// The bounds include the border, so a hole near an edge touches the neighbouring tile as well.
bool Tile::Touches(const Prism& hole) const { return ground_ && hole.bounds.Intersects(bounds_); }

std::span<const unsigned char> Tile::Cut(std::span<const Prism* const> holes) {
  if (!ground_) return {};
  // Undoes the previous cut. The span returned below views this same buffer, so a caller who wants
  // to keep the marks must copy them before the next Cut.
  std::ranges::copy(uncutAreas_, ground_->areas);
  for (const Prism* hole : holes) Mark(*ground_, *hole, RC_NULL_AREA);
  return {ground_->areas, uncutAreas_.size()};
}

std::vector<unsigned char> Tile::BuildPolygons() {
  // In cells, or square cells.
  constexpr int kSmallestIsland = 16, kSmallestRegion = 400;
  constexpr float kOutlineError = 1.1f, kHeightSpacing = 5.f;
  if (!ground_) return {};

  rcContext context(false);
  rcContourSet outlines;
  rcPolyMesh polygons;
  // The regions are grown from these distances, so this comes first.
  Check(rcBuildDistanceField(&context, *ground_));
  // A patch of 3 by 5 cells is under 16 and is dropped, unless it reaches the border, where it may
  // go on in the next tile.
  Check(rcBuildRegions(&context, *ground_, Cells(walker_).border, kSmallestIsland, kSmallestRegion));
  Check(rcBuildContours(&context, *ground_, kOutlineError, kCells, outlines));
  if (outlines.nconts == 0) return {};
  Check(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
  if (polygons.npolys == 0) return {};
  const std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> detail(rcAllocPolyMeshDetail(),
                                                                                  rcFreePolyMeshDetail);
  Check(rcBuildPolyMeshDetail(&context, polygons, *ground_, kHeightSpacing * walker_.cellSize, kCellHeight, *detail));
  return Pack(polygons, *detail, walker_, place_);
}

}  // namespace engine::nav
