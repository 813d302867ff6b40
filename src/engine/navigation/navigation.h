#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/math.h"
#include "engine/navigation/nav_area.h"

namespace engine {

/// A point on a navigation mesh that a query found.
struct NavHit {
  Vec3 position;
  Vec3 normal;  ///< Of an edge, pointing onto the mesh; otherwise zero.
  float distance = 0.f;
  NavArea area;
};

/// The way from one point to another. It can be filled again and again.
struct NavPath {
  enum class Status { None, Partial, Complete };

  bool IsComplete() const { return status == Status::Complete; }
  float Length() const;

  /// One with room for a long route, for a path that is kept and planned into again and again, as those planned in
  /// the middle of physics steps are: there a list that grows takes memory.
  static NavPath Roomy();

  Status status = Status::None;  ///< A partial path ends as near to the goal as one can get.
  std::vector<Vec3> corners;     ///< With start and end; only one when those are the same.
  std::vector<int> linkEnds;     ///< The corners that are reached by crossing a link.
};

/// Questions about all enabled surfaces, with the obstacles and links as they are now. A point counts as on a mesh
/// when it is at most 2 units beside it, as a robot against a wall is, and at most 4 above or below.
namespace navigation {

/// False, leaving `path` empty, when either end is off the mesh.
bool FindPath(Vec3 from, Vec3 to, NavPath& path, NavAreaMask areas = {});

/// Where a straight drive is stopped by an edge; none when it gets there. The height of `to` does not matter, and
/// links are not followed. A start off the mesh is stopped where it stands.
std::optional<NavHit> CastToEdge(Vec3 from, Vec3 to, NavAreaMask areas = {});

std::optional<NavHit> NearestPoint(Vec3 point, float maxDistance, NavAreaMask areas = {});

/// The nearest point on the rim of a mesh or of a hole in it, also from far off the mesh.
std::optional<NavHit> NearestEdge(Vec3 point, NavAreaMask areas = {});

}  // namespace navigation
}  // namespace engine
