/*
 * Answers path, edge and nearest-point questions. Each one takes the world from `Fresh`, so that
 * the meshes are up to date, and pins its points to them with `Locate` before asking the ground or
 * `PlanRoute` for the rest.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_world.h"
#include "engine/navigation/route_planner.h"

namespace engine {

float NavPath::Length() const {
  float length = 0.f;
  // Starts at the second corner, so a path with none or one has length 0.
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

NavPath NavPath::Roomy() {
  // Some legs of the most corners that a mesh gives one.
  constexpr size_t kCorners = 4 * nav::Leg::kMostCorners;
  constexpr size_t kLinks = 16;
  NavPath path;
  path.corners.reserve(kCorners);
  path.linkEnds.reserve(kLinks);
  return path;
}

namespace navigation {

bool FindPath(Vec3 from, Vec3 to, NavPath& path, NavAreaMask areas) {
  const nav::World& world = nav::World::Fresh();
  const auto start = world.Locate(from, nav::kFooting, areas), goal = world.Locate(to, nav::kFooting, areas);
  if (start && goal) {
    nav::PlanRoute(world, *start, *goal, areas, path);
  } else {
    path.status = NavPath::Status::None;  // Keeping the room it has.
    path.corners.clear();
    path.linkEnds.clear();
  }
  return path.status != NavPath::Status::None;
}

std::optional<NavHit> CastToEdge(Vec3 from, Vec3 to, NavAreaMask areas) {
  const auto start = nav::World::Fresh().Locate(from, nav::kFooting, areas);
  // An unusable `to` gets the same answer as a start off the mesh: a hit at `from` with distance
  // 0.
  if (!start || !nav::IsUsable(to)) return NavHit{from};
  return start->ground->Cast(*start, to, areas);
}

std::optional<NavHit> NearestPoint(Vec3 point, float maxDistance, NavAreaMask areas) {
  const auto spot = nav::World::Fresh().Locate(point, Vec3(std::min(maxDistance, nav::kAnywhere.x)), areas);
  // `Locate` searches a box, whose corners lie further off than `maxDistance`: with 2, a spot 2
  // away on both x and z is 2.83 away.
  if (!spot || Distance(spot->position, point) > maxDistance) return std::nullopt;
  return NavHit{spot->position, kZero, Distance(spot->position, point), spot->ground->AreaOf(*spot)};
}

std::optional<NavHit> NearestEdge(Vec3 point, NavAreaMask areas) {
  const auto spot = nav::World::Fresh().Locate(point, nav::kAnywhere, areas);
  auto edge = spot ? spot->ground->NearestEdge(*spot, areas) : std::nullopt;
  if (!edge) return std::nullopt;
  // Measured from the point asked about, which may be far from its spot on the mesh.
  edge->distance = Distance(point, edge->position);
  if (edge->normal == kZero) edge->normal = Normalized(WithY(edge->position - point, 0.f));
  return edge;
}

}  // namespace navigation
}  // namespace engine
