#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/physics/simulation/solid.h"

namespace engine::physics {

/// Finds the solids whose bounds come near each other by sorting them along one axis and sweeping. For the few hundred
/// solids of an arena this is far cheaper than walking bounds trees against each other, and scenery is never
/// weighed against scenery.
class PairSweep {
 public:
  PairSweep() {
    // Room for a busy battle's solids, so that the lists of where they stood need no memory in a step.
    constexpr size_t kSolidsAtFirst = 256;
    kept_.reserve(kSolidsAtFirst);
    newcomers_.reserve(kSolidsAtFirst);
  }

  /// Calls `visit(one, other)` at least for each two solids in reach, not both scenery nor both on one body, whose
  /// bounds come within `margin` of each other, and for few others, in no useful order.
  template <class Visitor>
  void Search(std::span<Solid* const> solids, float margin, const Visitor& visit) {
    moving_.clear();
    newcomers_.clear();
    scenery_.clear();
    // The moving solids go in the order that the last search sorted them into: a step moves them little, so that
    // order needs few changes. Where a solid stood then is only a guess; the sort below puts any guess right.
    kept_.assign(lastMovingCount_, Entry{});
    const uint32_t last = search_++;
    // Twice the margin, so that no rounding of the exact test can fall outside.
    const float reach = 2.f * margin;
    // The spread of the moving solids, summed in the order of `solids`.
    Vec3 sum(0.f), squares(0.f);
    for (Solid* solid : solids) {
      if (!solid->leaf) continue;
      const Entry entry{solid->bounds.Grown(reach), solid, solid->body};
      if (solid->scenery) {
        scenery_.push_back(entry);
        continue;
      }
      const Vec3 centre = entry.bounds.Centre();
      sum += centre;
      squares += centre * centre;
      const bool placed =
          solid->sweepSearch == last && solid->sweepRank < kept_.size() && !kept_[solid->sweepRank].solid;
      (placed ? kept_[solid->sweepRank] : newcomers_.emplace_back()) = entry;
    }
    for (const Entry& entry : kept_) {
      if (entry.solid) moving_.push_back(entry);
    }
    moving_.insert(moving_.end(), newcomers_.begin(), newcomers_.end());
    // Along the level axis on which the moving solids are most spread out, so that fewest overlap.
    const Vec3 spread = squares * static_cast<float>(moving_.size()) - sum * sum;
    const int axis = spread.z > spread.x ? 2 : 0;
    const auto byStart = [axis](const Entry& a, const Entry& b) { return a.bounds.min[axis] < b.bounds.min[axis]; };
    if (axis == movingAxis_) {
      InsertionSort(moving_, byStart);
    } else {
      std::ranges::sort(moving_, byStart);
      movingAxis_ = axis;
    }
    lastMovingCount_ = moving_.size();
    for (uint32_t rank = 0; rank < moving_.size(); ++rank) {
      moving_[rank].solid->sweepSearch = search_;
      moving_[rank].solid->sweepRank = rank;
    }
    // Scenery seldom moves: while it stands as it did, the last order holds.
    if (axis != sortedAxis_ || scenery_ != lastScenery_) {
      lastScenery_ = scenery_;
      sortedAxis_ = axis;
      std::ranges::sort(scenery_, byStart);
      sortedScenery_ = scenery_;
    }
    const std::vector<Entry>& scenery = sortedScenery_;

    const auto scan = [&](const Entry& one, std::span<const Entry> others) {
      for (const Entry& other : others) {
        if (other.bounds.min[axis] > one.bounds.max[axis]) return;
        if (one.bounds.Overlaps(other.bounds)) visit(*one.solid, *other.solid);
      }
    };
    // The parts of one robot lie close together and never meet: they are passed over here, before their solids are
    // read.
    for (size_t i = 0; i < moving_.size(); ++i) {
      const Entry& one = moving_[i];
      for (const Entry& other : std::span(moving_).subspan(i + 1)) {
        if (other.bounds.min[axis] > one.bounds.max[axis]) break;
        if (other.body != one.body && one.bounds.Overlaps(other.bounds)) visit(*one.solid, *other.solid);
      }
    }
    // Whichever of two starts first meets the other.
    size_t m = 0, s = 0;
    while (m < moving_.size() && s < scenery.size()) {
      if (moving_[m].bounds.min[axis] <= scenery[s].bounds.min[axis]) {
        scan(moving_[m++], std::span(scenery).subspan(s));
      } else {
        scan(scenery[s++], std::span(moving_).subspan(m));
      }
    }
  }

 private:
  /// A solid's bounds, grown by the margin, and its body, kept beside it so that the sweep reads memory in order.
  struct Entry {
    Aabb bounds;
    Solid* solid;
    const Body* body;
    bool operator==(const Entry&) const = default;
  };

  /// Sorts a list that is nearly in order already in few moves.
  template <class Less>
  static void InsertionSort(std::vector<Entry>& entries, const Less& less) {
    for (size_t i = 1; i < entries.size(); ++i) {
      if (!less(entries[i], entries[i - 1])) continue;
      const Entry entry = entries[i];
      size_t j = i;
      do {
        entries[j] = entries[j - 1];
      } while (--j > 0 && less(entry, entries[j - 1]));
      entries[j] = entry;
    }
  }

  std::vector<Entry> moving_, scenery_;
  std::vector<Entry> kept_, newcomers_;  ///< Moving solids where the last search left them, and the rest.
  size_t lastMovingCount_ = 0;
  uint32_t search_ = 0;  ///< Searches made; a solid's `sweepSearch` tells which last put it in order.
  int movingAxis_ = -1;
  std::vector<Entry> lastScenery_, sortedScenery_;  ///< The scenery as listed in the last search, and sorted.
  int sortedAxis_ = -1;
};

}  // namespace engine::physics
