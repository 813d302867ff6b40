#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/collision/bounds_tree.h"
#include "engine/physics/simulation/pair_sweep.h"
#include "engine/physics/simulation/solid.h"
#include "engine/physics/simulation/solver.h"
#include "engine/scene/layers.h"

namespace engine::physics {

/// Bodies, solids and links, stepped through time. It knows nothing of scenes, and owns none of them.
class Simulation {
 public:
  Simulation() { layerPartners.fill(LayerMask::All()); }

  /// Puts the solid where its body and `local` say. One without a shape, or whose body has collisions off, is out of
  /// reach of contacts and searches.
  void Place(Solid& solid);
  /// Takes the solid out and forgets what it touched.
  void Remove(Solid& solid);

  void Step(std::span<Body* const> bodies, std::span<Solid* const> solids, std::span<Link* const> links);

  /// After a step: every pair that meets or has just stopped meeting, and some that do neither, ordered by id.
  std::span<const Pair> pairs() const { return pairs_; }

  /// Calls `visit` for each solid in reach of searches whose bounds `reaches` accepts, in no useful order.
  template <class Test, class Visitor>
  void Search(const Test& reaches, const Visitor& visit) const {
    moving_.Search(reaches, visit);
    scenery_.Search(reaches, visit);
  }
  template <class Visitor>
  void SearchBox(const Aabb& box, const Visitor& visit) const {
    moving_.SearchBox(box, visit);
    scenery_.SearchBox(box, visit);
  }

  Vec3 gravity = kEarthGravity;
  std::array<LayerMask, kLayerCount> layerPartners;  ///< For each layer, the layers it meets.

 private:
  void PlanPath(Solid& solid);
  bool MayMeet(const Solid& a, const Solid& b) const;
  void FindPairs(std::span<Solid* const> solids);
  void FindContacts();
  void FindTriggerOverlaps();

  BoundsTree<Solid>& TreeOf(const Solid& solid) { return solid.scenery ? scenery_ : moving_; }

  // Solids with a body, and scenery, apart: scenery seldom moves, so its tree keeps its shape.
  BoundsTree<Solid> moving_, scenery_;
  PairSweep sweep_;
  Solver solver_;
  std::vector<std::pair<const Body*, const Body*>> jointed_;  ///< Sorted; only ever searched.
  std::vector<Pair> pairs_, lastPairs_;
  /// Of this step's search, before the last step's are merged in; small, as sorting them is much of the search.
  struct NearPair {
    uint64_t key;
    Solid* a;
    Solid* b;
  };
  std::vector<NearPair> near_;
  std::vector<Manifold> manifolds_, lastManifolds_;
};

}  // namespace engine::physics
