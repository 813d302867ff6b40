#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/mesh/tiled_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"

class dtQueryFilter;

namespace engine {
class NavObstacle;
}

namespace engine::nav {

class Ground;

/// A point on a mesh. It is good only until the meshes next change, so it is never kept, but as a guess that
/// `Nearest` checks before it trusts it.
struct Spot {
  const Ground* ground = nullptr;
  unsigned polygon = 0;
  Vec3 position;
};

/// A stretch of a path that stays on one mesh.
struct Leg {
  static constexpr int kMostCorners = 128;  ///< A mesh's walk gives a leg no more.

  std::vector<Vec3> corners;  ///< With both ends.
  float cost = 0.f;
  bool arrives = false;
};

/// A surface's mesh where it now lies in the world; all points here are world points. The mesh itself is kept in the
/// space of its object, so a platform carries it along for nothing.
class Ground {
 public:
  Ground(Ref<SceneObject> carrier, const Geometry& geometry, const Walker& walker);

  /// `point` in the space in which the mesh of `carrier` is kept, which ignores scale.
  static Vec3 ToLocal(const SceneObject& carrier, Vec3 point);

  /// Brings the holes up to date, and answers whether the mesh changed.
  bool Cut(std::span<const Ref<NavObstacle>> obstacles);

  /// The nearest point within a box of half size `reach`. A `guess` that the point still stands on, within a step's
  /// height, is the answer the search would give, and spares it; `nextGuess` is tried after it.
  std::optional<Spot> Nearest(Vec3 point, Vec3 reach, NavAreaMask areas, unsigned guess = 0,
                              unsigned nextGuess = 0) const;
  /// Ends as near to `to` as it can get. Fills `leg` in the room it has.
  void Walk(const Spot& from, const Spot& to, NavAreaMask areas, Leg& leg) const;
  /// Where a straight drive towards `to` meets an edge.
  std::optional<NavHit> Cast(const Spot& from, Vec3 to, NavAreaMask areas) const;
  /// Whether a straight drive gets to `to`, on its level, and crosses no costly ground.
  bool IsClear(const Spot& from, Vec3 to, NavAreaMask areas) const;
  /// Where a short move ends when it slides along the edges it meets, and on which polygon.
  Spot Slide(const Spot& from, Vec3 to, NavAreaMask areas) const;
  std::optional<NavHit> NearestEdge(const Spot& from, NavAreaMask areas) const;
  NavArea AreaOf(const Spot& spot) const;

 private:
  Vec3 ToLocal(Vec3 point) const { return ToLocal(*carrier_, point); }
  Vec3 ToWorld(Vec3 point) const { return carrier_->Position() + carrier_->DirectionToWorld(point); }
  /// The local `point`, brought onto the polygon.
  Vec3 Onto(unsigned polygon, Vec3 point) const;
  /// Of the polygons that the last search visited, the nearest to the local `point`. The search's own choice goes by
  /// the middles of edges, and can be far off.
  unsigned NearestSearched(Vec3 point) const;
  /// The local `point` on `polygon` when it stands over it within a step's height and `reach`.
  std::optional<Vec3> StandingOn(unsigned polygon, Vec3 point, float reach, const dtQueryFilter& filter) const;
  NavArea AreaOf(unsigned polygon) const;

  Ref<SceneObject> carrier_;
  Walker walker_;
  TiledMesh mesh_;
  /// An obstacle as it was last cut.
  struct Cutting {
    std::vector<Vec3> outline;  ///< Local points.
    // What the outline was made from: while none of it changes, neither does the outline.
    uint32_t obstacleVersion = 0, carrierVersion = 0;
    Vec3 center, size;
    int shape = -1;
  };
  std::map<int, Cutting> cutOutlines_;  ///< By the obstacle's id.
};

}  // namespace engine::nav
