#pragma once

#include <algorithm>
#include <array>
#include <bit>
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
  Simulation();

  /// Puts the solid where its body and `local` say. One without a shape, or whose body has collisions off, is out of
  /// reach of contacts and searches. Placing what has no dynamic body, other than by a short move, wakes every body.
  void Place(Solid& solid);
  /// Takes the solid out and forgets what it touched.
  void Remove(Solid& solid);

  /// Steps the bodies that are awake. A dynamic body without joints that rests on something, touching only what
  /// stands still or rests too, falls asleep after `kStepsToSleep` steps of rest and stands still; it wakes when it is
  /// asked to move or is changed, when anything that moves comes near, and when what does not move is changed or
  /// taken away.
  void Step(std::span<Body* const> bodies, std::span<Solid* const> solids, std::span<Link* const> links);
  static constexpr int kStepsToSleep = 50;

  /// After a step: every pair that meets or has just stopped meeting, and some that do neither, ordered by id.
  std::span<const Pair> pairs() const { return pairs_; }

  /// Moves the solid's leaf to the tree of its layer, after the layer has changed.
  void Relayer(Solid& solid);

  /// Calls `visit` for each solid on `layers` in reach of searches whose bounds meet `box`, in no useful order.
  template <class Visitor>
  void SearchBox(const Aabb& box, LayerMask layers, const Visitor& visit) const {
    for (int scenery = 0; scenery < 2; ++scenery) {
      for (uint32_t bits = (layers & occupied_[scenery]).bits; bits; bits &= bits - 1) {
        trees_[scenery][std::countr_zero(bits)].SearchBox(box, visit);
      }
    }
  }
  /// As `BoundsTree::SearchAlong`, for the solids on `layers` in reach of searches, the trees whose bounds begin
  /// nearer first.
  template <class Entry, class Visitor>
  void SearchAlong(const Entry& entry, const float& limit, LayerMask layers, const Visitor& visit) const {
    struct Start {
      float entry;
      const BoundsTree<Solid>* tree;
    };
    std::array<Start, 2 * kLayerCount> starts;
    size_t count = 0;
    for (int scenery = 0; scenery < 2; ++scenery) {
      for (uint32_t bits = (layers & occupied_[scenery]).bits; bits; bits &= bits - 1) {
        const BoundsTree<Solid>& tree = trees_[scenery][std::countr_zero(bits)];
        if (const float at = tree.RootEntry(entry); at != kInfinity) starts[count++] = {at, &tree};
      }
    }
    std::sort(starts.begin(), starts.begin() + count, [](const Start& a, const Start& b) { return a.entry < b.entry; });
    for (const Start& start : std::span(starts).first(count)) start.tree->SearchAlong(start.entry, entry, limit, visit);
  }

  /// For each tree that `SearchAlong` on `layers` would look at: `visit(tree, number, version)`. `number` tells the
  /// tree from every other; `version` rises whenever a leaf of it is placed, moved or taken, which is whenever what a
  /// search of it can find may have changed. In no useful order.
  template <class Visitor>
  void EachTree(LayerMask layers, const Visitor& visit) const {
    for (int scenery = 0; scenery < 2; ++scenery) {
      for (uint32_t bits = (layers & occupied_[scenery]).bits; bits; bits &= bits - 1) {
        const int layer = std::countr_zero(bits);
        visit(trees_[scenery][layer], scenery * kLayerCount + layer, versions_[scenery][layer]);
      }
    }
  }

  Vec3 gravity = kEarthGravity;
  /// Whether anything listens to the solid's trigger meetings: two that nobody on either side hears are not tested
  /// for them. Null when all are heard.
  bool (*hears)(const Solid& solid) = nullptr;
  std::array<LayerMask, kLayerCount> layerPartners;  ///< For each layer, the layers it meets.

 private:
  void PlanPath(Solid& solid);
  bool MayMeet(const Solid& a, const Solid& b) const;
  void FindPairs(std::span<Solid* const> solids);
  /// Wakes the sleepers that something moving has come near, and brings them into this step. False if none.
  bool WakeNearMovers(std::span<Solid* const> solids);
  void Settle();
  /// Wakes the sleepers that the solid is near, as it is about to change or go.
  void WakePartnersOf(const Solid& solid);
  void PlaceSolid(Solid& solid);
  void FindContacts();
  void FindTriggerOverlaps();

  BoundsTree<Solid>& TreeOf(const Solid& solid) { return trees_[solid.scenery][solid.treeLayer]; }
  /// Puts the solid's leaf in its tree, or moves it there.
  void PlaceLeaf(Solid& solid, const Aabb& bounds);
  void TakeLeaf(Solid& solid);

  // Solids with a body, and scenery, apart: scenery seldom moves, so its trees keep their shape. And each layer
  // apart, as most searches leave out the layer of the robot that makes them, and on it most of the pieces near it.
  std::array<std::array<BoundsTree<Solid>, kLayerCount>, 2> trees_;  ///< With a body, then scenery.
  std::array<LayerMask, 2> occupied_{};                              ///< The layers whose trees have leaves.
  std::array<std::array<uint64_t, kLayerCount>, 2> versions_{};      ///< Of each tree, as `EachTree` tells them.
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
  std::vector<Body*> awake_;
  bool wakeAll_ = false;
  Vec3 lastGravity_ = kEarthGravity;
};

}  // namespace engine::physics
