/*
 * Answers nearest-point, path, ray, slide and edge questions on one Detour mesh. Points come in as
 * world points, go through `ToLocal` for the query and come back through `ToWorld`, so the carrier
 * may move without the mesh being touched. `Cut` keeps the mesh's holes in step with the
 * obstacles; the queries read whatever it last committed. `Nearest` turns a point into the `Spot`
 * from which the others start, and `Walk` itself calls `Nearest` and `IsClear` to straighten its
 * path. Queries that filter by area share the small cache in `FilterFor`.
 */
#include "engine/navigation/nav_ground.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/navigation/nav_obstacle.h"

namespace engine::nav {
namespace {

// A corridor longer than this is cut short, so its last polygon is not the goal and `Walk` reports
// that the leg does not arrive.
constexpr int kMostPolygons = 512;
constexpr int kMostCorners = Leg::kMostCorners;
/// An obstacle is cut anew once part of it has moved this far.
constexpr float kRecutDistance = 0.4f;

/// The search's filter for `areas`. A step asks for it many times over, so the last few are kept, each with the costs
/// it was made from, and made again once those change.
const dtQueryFilter& FilterFor(NavAreaMask areas) {
  struct Made {
    uint16_t bits = 0;
    size_t count = 0;  ///< One more than the areas it was made for; 0 until it is made.
    std::array<float, NavArea::kCount> costs{};
    dtQueryFilter filter;
  };
  static std::array<Made, 4> made;
  static size_t next = 0;
  const std::vector<NavAreaTable::Entry>& table = NavAreaTable::Current().areas;
  const auto isCurrent = [&](const Made& each) {
    // The one added keeps an unmade entry, whose count is 0, from matching even an empty table.
    if (each.bits != areas.bits || each.count != table.size() + 1) return false;
    for (size_t index = 0; index < table.size(); ++index) {
      if (each.costs[index] != table[index].cost) return false;
    }
    return true;
  };
  if (const auto found = std::ranges::find_if(made, isCurrent); found != made.end()) return found->filter;
  // Slots are reused in turn, so a returned reference holds only until four more filters have been
  // made.
  Made& each = made[next++ % made.size()];
  // Starts again from a default filter, in which Detour gives every area a cost of 1, so nothing
  // of the slot's former costs remains.
  each = {.bits = areas.bits, .count = table.size() + 1};
  each.filter.setIncludeFlags(areas.bits);
  for (int index = 0; const NavAreaTable::Entry& area : table) {
    each.costs[index] = area.cost;
    each.filter.setAreaCost(index++, area.cost);
  }
  return each.filter;
}

/// A straight line along the mesh.
struct Line {
  Line(const dtNavMeshQuery& query, dtPolyRef start, Vec3 from, Vec3 to, NavAreaMask areas) {
    const dtQueryFilter& filter = FilterFor(areas);
    query.raycast(start, &from.x, &to.x, &filter, &fraction, &normal.x, polygons.data(), &count, kMostPolygons);
  }

  // Detour answers a huge fraction for a line that gets to its end. A failed ray leaves it at 0,
  // which counts as stopped.
  bool IsStopped() const { return fraction < 1.f; }
  std::span<const dtPolyRef> Crossed() const { return std::span(polygons).first(count); }

  float fraction = 0.f;
  Vec3 normal;
  std::array<dtPolyRef, kMostPolygons> polygons;
  int count = 0;
};

}  // namespace

Ground::Ground(Ref<SceneObject> carrier, const Geometry& geometry, const Walker& walker)
    : carrier_(carrier), walker_(walker), mesh_(geometry, walker) {}

Vec3 Ground::ToLocal(const SceneObject& carrier, Vec3 point) {
  return carrier.DirectionToLocal(point - carrier.Position());
}

bool Ground::Cut(std::span<const Ref<NavObstacle>> obstacles) {
  // Holes go by the obstacle's id, so the hole and its record must go together, or the mesh would
  // stay barred where nothing stands.
  std::erase_if(cutOutlines_, [&](const auto& cut) {
    const bool isGone =
        std::ranges::none_of(obstacles, [&](const auto& each) { return each->InstanceId() == cut.first; });
    if (isGone) mesh_.RemoveHole(cut.first);
    return isGone;
  });
  for (const Ref<NavObstacle>& obstacle : obstacles) {
    Cutting& cutting = cutOutlines_[obstacle->InstanceId()];
    const uint32_t obstacleVersion = obstacle->object()->WorldVersion(), carrierVersion = carrier_->WorldVersion();
    const int shape = static_cast<int>(obstacle->shape);
    // The cheap test: versions and shape settle most calls without working out an outline.
    if (cutting.obstacleVersion == obstacleVersion && cutting.carrierVersion == carrierVersion &&
        cutting.shape == shape && cutting.center == obstacle->center && cutting.size == obstacle->size) {
      continue;
    }
    cutting.obstacleVersion = obstacleVersion;
    cutting.carrierVersion = carrierVersion;
    cutting.shape = shape;
    cutting.center = obstacle->center;
    cutting.size = obstacle->size;
    std::vector<Vec3> points = obstacle->Outline();
    for (Vec3& point : points) point = ToLocal(point);
    std::vector<Vec3>& cut = cutting.outline;
    // Compares with the outline last cut, not the one last seen, so slow drift adds up: at 0.15 a
    // call, the third call reaches 0.45 and cuts anew. Outlines with different numbers of points
    // are never equal.
    if (std::ranges::equal(points, cut, [](Vec3 now, Vec3 then) { return Distance(now, then) < kRecutDistance; }))
      continue;
    cut = std::move(points);
    // One infinite or NaN coordinate spoils the sum, so a single test covers all points. The mesh
    // then keeps the hole it had.
    if (!std::isfinite(Length(std::accumulate(cut.begin(), cut.end(), kZero)))) continue;
    // It also bars the ground under it wherever a walker would not fit through.
    Prism hole = Prism::Around(cut, walker_.radius);
    // With a height of 2 and a climb of 0.4, an obstacle from 1 to 3 bars ground from -1 to 3.4,
    // and so the floor at 0 beneath it.
    hole.bounds = Bounds::FromMinMax(hole.bounds.Min() - kUp * walker_.height, hole.bounds.Max() + kUp * walker_.climb);
    mesh_.SetHole(obstacle->InstanceId(), std::move(hole));
  }
  return mesh_.Commit();
}

std::optional<Spot> Ground::Nearest(Vec3 point, Vec3 reach, NavAreaMask areas, unsigned guess,
                                    unsigned nextGuess) const {
  const dtQueryFilter& filter = FilterFor(areas);
  const Vec3 local = ToLocal(point);
  // The search ranks a polygon that the point stands over within a step's height first of all, at no distance.
  for (const unsigned polygon : {guess, nextGuess == guess ? 0u : nextGuess}) {
    if (const auto on = polygon ? StandingOn(polygon, local, reach.y, filter) : std::nullopt) {
      return Spot{this, polygon, ToWorld(*on)};
    }
  }
  dtPolyRef polygon = 0;
  Vec3 nearest;
  mesh_.query().findNearestPoly(&local.x, &reach.x, &filter, &polygon, &nearest.x);
  // The search takes any polygon whose bounds meet the box.
  const Vec3 offset = nearest - local;
  // Level distance is held to a circle: with a reach of 1, an offset of 0.8 along both x and z is
  // 1.13 away and is refused.
  if (!polygon || std::abs(offset.y) > reach.y || Length(WithY(offset, 0.f)) > reach.x) return std::nullopt;
  return Spot{this, polygon, ToWorld(nearest)};
}

void Ground::Walk(const Spot& from, const Spot& to, NavAreaMask areas, Leg& leg) const {
  const dtQueryFilter& filter = FilterFor(areas);
  const Vec3 start = ToLocal(from.position);
  Vec3 end = ToLocal(to.position);
  std::array<dtPolyRef, kMostPolygons> polygons;
  int polygonCount = 0;
  // When the goal cannot be reached, Detour still gives a path to the best polygon it found, so
  // only the last polygon tells whether it arrived.
  const auto search = [&](dtPolyRef goal) {
    mesh_.query().findPath(from.polygon, goal, &start.x, &end.x, &filter, polygons.data(), &polygonCount,
                           kMostPolygons);
    return polygonCount > 0 && polygons[polygonCount - 1] == goal;
  };
  const bool arrives = search(to.polygon);
  if (!arrives && polygonCount > 0) {
    // Must come before the next search, which overwrites the nodes that it reads.
    const dtPolyRef nearest = NearestSearched(end);
    end = Onto(nearest, end);
    search(nearest);
  }
  // The start is a corner even when nothing is found; such a leg has one corner and no cost.
  leg.corners.assign(1, from.position);
  leg.cost = 0.f;
  leg.arrives = false;
  if (polygonCount == 0) return;

  std::array<Vec3, kMostCorners> corners;
  std::array<dtPolyRef, kMostCorners> entered;
  int count = 0;
  const dtStatus status = mesh_.query().findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, &corners[0].x,
                                                         nullptr, entered.data(), &count, kMostCorners);
  // A path with more corners than fit ends early, so it does not arrive either.
  leg.arrives = arrives && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);

  // The search goes from edge to edge, which can bend a path round nothing. Skip the corners that are not needed.
  for (int at = 0; at + 1 < count;) {
    // A hair towards the target, because a line that starts exactly on an edge may count as stopped by it. The eye
    // mostly stands on the polygon that the path enters at the corner.
    const auto sees = [&](int target) {
      const Vec3 eye = ToWorld(MoveTowards(corners[at], corners[target], 0.02f));
      const auto spot = Nearest(eye, {0.01f, walker_.climb + 0.3f, 0.01f}, areas, entered[at]);
      return spot && IsClear(*spot, ToWorld(MoveTowards(corners[target], corners[at], 0.02f)), areas);
    };
    // Tries the farthest corner first and takes the next one untested, so every round moves on.
    // From corner 0 of 5 it tries 4, 3 and 2, then settles for 1.
    int next = count - 1;
    while (next > at + 1 && !sees(next)) --next;
    // The whole stretch is charged at the cost of the polygon entered at its first corner: 5 units
    // at a cost of 2 add 10.
    leg.cost += Distance(corners[at], corners[next]) * NavAreaTable::Current().CostOf(AreaOf(entered[at]));
    leg.corners.push_back(ToWorld(corners[next]));
    at = next;
  }
}

std::optional<NavHit> Ground::Cast(const Spot& from, Vec3 to, NavAreaMask areas) const {
  const Vec3 start = ToLocal(from.position), end = ToLocal(to);
  const Line line(mesh_.query(), from.polygon, start, end, areas);
  if (!line.IsStopped()) return std::nullopt;
  const dtPolyRef last = line.count > 0 ? line.Crossed().back() : from.polygon;
  // The ray ignores height, so the point on the straight line is brought onto the polygon to get
  // the ground's own.
  const Vec3 position = ToWorld(Onto(last, Lerp(start, end, line.fraction)));
  return NavHit{position, carrier_->DirectionToWorld(line.normal), Distance(from.position, position), AreaOf(last)};
}

bool Ground::IsClear(const Spot& from, Vec3 to, NavAreaMask areas) const {
  const Vec3 end = ToLocal(to);
  const Line line(mesh_.query(), from.polygon, ToLocal(from.position), end, areas);
  if (line.IsStopped() || line.count == 0) return false;
  const auto isCostly = [&](dtPolyRef polygon) { return NavAreaTable::Current().CostOf(AreaOf(polygon)) > 1.f; };
  // A ray can end under a bridge that holds the target. For a walker 2 high, a target 3 above the
  // polygon reached is over the limit of 1, so it is not clear.
  return std::abs(Onto(line.Crossed().back(), end).y - end.y) < 0.5f * walker_.height &&
         std::ranges::none_of(line.Crossed(), isCostly);
}

Spot Ground::Slide(const Spot& from, Vec3 to, NavAreaMask areas) const {
  const dtQueryFilter& filter = FilterFor(areas);
  const Vec3 start = ToLocal(from.position), end = ToLocal(to);
  std::array<dtPolyRef, 16> visited;
  int count = 0;
  Vec3 reached;
  mesh_.query().moveAlongSurface(from.polygon, &start.x, &end.x, &filter, &reached.x, visited.data(), &count,
                                 visited.size());
  if (count == 0) return from;
  // Detour slides without following the ground's height, so the end is put onto the last polygon
  // visited.
  return {this, visited[count - 1], ToWorld(Onto(visited[count - 1], reached))};
}

std::optional<NavHit> Ground::NearestEdge(const Spot& from, NavAreaMask areas) const {
  constexpr float kFarthest = 1000.f;
  const dtQueryFilter& filter = FilterFor(areas);
  const Vec3 start = ToLocal(from.position);
  float distance = kFarthest;
  Vec3 edge, unused;
  mesh_.query().findDistanceToWall(from.polygon, &start.x, kFarthest, &filter, &distance, &edge.x, &unused.x);
  // The distance stays at the search radius when no edge is nearer, or when the search fails.
  if (distance >= kFarthest) return std::nullopt;
  const Vec3 position = ToWorld(edge);
  // Level, and pointing from the edge back towards `from`.
  const Vec3 normal = carrier_->DirectionToWorld(Normalized(WithY(start - edge, 0.f)));
  // The wall search names no polygon, so the area is looked up at the edge, or taken from `from`
  // if nothing is found there.
  return NavHit{position, normal, distance, AreaOf(Nearest(position, kOne, areas).value_or(from))};
}

NavArea Ground::AreaOf(const Spot& spot) const { return AreaOf(spot.polygon); }

Vec3 Ground::Onto(unsigned polygon, Vec3 point) const {
  // Where Detour rejects the polygon, the point comes back as it was.
  Vec3 closest = point;
  mesh_.query().closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
  return closest;
}

std::optional<Vec3> Ground::StandingOn(unsigned polygon, Vec3 point, float reach, const dtQueryFilter& filter) const {
  const dtNavMeshQuery& query = mesh_.query();
  // Turns down guesses from before a mesh change as well as areas that the filter bars. The
  // unchecked tile lookup below relies on it.
  if (!query.isValidPolyRef(polygon, &filter)) return std::nullopt;
  Vec3 closest;
  bool isOver = false;
  if (dtStatusFailed(query.closestPointOnPoly(polygon, &point.x, &closest.x, &isOver)) || !isOver) return std::nullopt;
  const dtMeshTile* tile = nullptr;
  const dtPoly* unused = nullptr;
  query.getAttachedNavMesh()->getTileAndPolyByRefUnsafe(polygon, &tile, &unused);
  // The smaller limit counts: with a reach of 2 and a climb of 0.4, a point 0.5 above the polygon
  // is not standing on it.
  if (std::abs(point.y - closest.y) > std::min(reach, tile->header->walkableClimb)) return std::nullopt;
  return closest;
}

unsigned Ground::NearestSearched(Vec3 point) const {
  const dtNodePool& searched = *mesh_.query().getNodePool();
  dtPolyRef nearest = 0;
  float least = kInfinity;
  // Detour numbers its nodes from 1. With none searched, the answer is 0, no polygon.
  for (int node = 1; node <= searched.getNodeCount(); ++node) {
    const dtPolyRef polygon = searched.getNodeAtIdx(node)->id;
    if (const float distance = Distance(Onto(polygon, point), point); distance < least) {
      nearest = polygon;
      least = distance;
    }
  }
  return nearest;
}

NavArea Ground::AreaOf(unsigned polygon) const {
  // An unknown polygon leaves this at 0, which is `Walkable`.
  unsigned char area = 0;
  mesh_.query().getAttachedNavMesh()->getPolyArea(polygon, &area);
  return {area};
}

}  // namespace engine::nav
