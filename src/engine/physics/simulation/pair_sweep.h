#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/solid.h"

namespace engine::physics {

/// Finds the solids whose bounds come near each other by sorting them along one axis and sweeping. For the few hundred
/// solids of an arena this is far cheaper than walking bounds trees against each other, and scenery is never
/// weighed against scenery. What stands (scenery, and the bodies that sleep) is weighed against itself only when some
/// of it has changed: until then its pairs are those that the last such weighing found.
class PairSweep {
 public:
  PairSweep() {
    // Room for a busy battle's solids, so that the lists of where they stood need no memory in a step.
    constexpr size_t kSolidsAtFirst = 256;
    for (auto* entries : {&moving_, &newcomers_, &lastStanding_, &sortedStanding_}) entries->reserve(kSolidsAtFirst);
    constexpr size_t kStandingPairsAtFirst = 1024;
    standingPairs_.reserve(kStandingPairsAtFirst);
  }

  /// Calls `visit(one, other)` at least for each two solids in reach, not both scenery nor both on one body, whose
  /// bounds come within `margin` of each other and whose layers may meet by `partners` (each layer's partners), and
  /// for few others, in no useful order. A solid's `placings` must
  /// rise whenever its bounds or body change: one that stands, with the count it had when the last search listed it,
  /// is taken to stand as it did.
  template <class Visitor>
  void Search(std::span<Solid* const> solids, float margin, const std::array<LayerMask, kLayerCount>& partners,
              const Visitor& visit) {
    // The moving solids stay in the order that the last search sorted them into, each found again where it stood:
    // a step moves them little, so that order needs few changes. Where a solid stood then is only a guess; the sort
    // below puts any guess right.
    newcomers_.clear();
    const uint32_t last = search_++;
    // Twice the margin, so that no rounding of the exact test can fall outside.
    const float reach = 2.f * margin;
    // The spread of the moving solids, summed in the order of `solids`.
    Vec3 sum(0.f), squares(0.f);
    // What stands is compared with the last list as it is listed, and written over only from where it differs.
    size_t standingCount = 0;
    bool standingMoved = false;
    // A solid not placed since the last search listed it where it stands in the list is listed as it was: most of
    // what stands is told so without its bounds being read.
    const bool sameReach = reach == lastReach_;
    lastReach_ = reach;
    for (Solid* solid : solids) {
      if (!solid->leaf) continue;
      if (solid->scenery || (solid->body && solid->body->asleep)) {
        if (!standingMoved && standingCount < lastStanding_.size()) {
          Entry& listed = lastStanding_[standingCount];
          if (listed.solid == solid && listed.placings == solid->placings && listed.body == solid->body && sameReach) {
            ++standingCount;
            continue;
          }
          if (listed == Entry{solid->bounds.Grown(reach), solid, solid->body}) {
            listed.placings = solid->placings;
            ++standingCount;
            continue;
          }
        }
        const Entry entry{solid->bounds.Grown(reach), solid, solid->body, 0, solid->placings};
        if (!standingMoved) lastStanding_.resize(standingCount);
        standingMoved = true;
        lastStanding_.push_back(entry);
        continue;
      }
      Entry entry{solid->bounds.Grown(reach), solid, solid->body};
      entry.layer = LayerMask::Of(solid->layer).bits;
      entry.excluded = solid->excludedLayers.bits;
      entry.meets =
          solid->layer >= 0 && solid->layer < kLayerCount ? (partners[solid->layer] & ~solid->excludedLayers).bits : 0u;
      const Vec3 centre = entry.bounds.Centre();
      sum += centre;
      squares += centre * centre;
      const uint32_t rank = solid->sweepRank;
      if (solid->sweepSearch == last && rank < moving_.size() && moving_[rank].solid == solid &&
          moving_[rank].search != search_) {
        moving_[rank] = entry;
        moving_[rank].search = search_;
      } else {
        newcomers_.push_back(entry);
      }
    }
    if (!standingMoved && standingCount < lastStanding_.size()) {
      lastStanding_.resize(standingCount);
      standingMoved = true;
    }
    // Those not found again have gone out of reach.
    std::erase_if(moving_, [this](const Entry& entry) { return entry.search != search_; });
    for (Entry& entry : newcomers_) entry.search = search_;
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
    for (uint32_t rank = 0; rank < moving_.size(); ++rank) {
      moving_[rank].solid->sweepSearch = search_;
      moving_[rank].solid->sweepRank = rank;
    }
    // What stands seldom changes: while it stands as it did, the last order holds, and so do its pairs.
    if (axis != sortedAxis_ || standingMoved) {
      sortedAxis_ = axis;
      sortedStanding_ = lastStanding_;
      std::ranges::sort(sortedStanding_, byStart);
    }
    const std::vector<Entry>& standing = sortedStanding_;
    if (standingMoved) {
      standingPairs_.clear();
      for (size_t i = 0; i < standing.size(); ++i) {
        const Entry& one = standing[i];
        for (const Entry& other : std::span(standing).subspan(i + 1)) {
          if (other.bounds.min[axis] > one.bounds.max[axis]) break;
          if ((one.body || other.body) && other.body != one.body && one.bounds.Overlaps(other.bounds)) {
            standingPairs_.emplace_back(one.solid, other.solid);
          }
        }
      }
    }

    const auto scan = [&](const Entry& one, std::span<const Entry> others) {
      for (const Entry& other : others) {
        if (other.bounds.min[axis] > one.bounds.max[axis]) return;
        if (one.bounds.Overlaps(other.bounds)) visit(*one.solid, *other.solid);
      }
    };
    // The parts of one robot lie close together and never meet, and most pieces of two robots are on layers that do
    // not meet either: both are passed over here, before their solids are read.
    for (size_t i = 0; i < moving_.size(); ++i) {
      const Entry& one = moving_[i];
      for (const Entry& other : std::span(moving_).subspan(i + 1)) {
        if (other.bounds.min[axis] > one.bounds.max[axis]) break;
        if (other.body != one.body && one.bounds.Overlaps(other.bounds) && LayersMayMeet(one, other)) {
          visit(*one.solid, *other.solid);
        }
      }
    }
    // Whichever of two starts first meets the other.
    size_t m = 0, s = 0;
    while (m < moving_.size() && s < standing.size()) {
      if (moving_[m].bounds.min[axis] <= standing[s].bounds.min[axis]) {
        scan(moving_[m++], std::span(standing).subspan(s));
      } else {
        scan(standing[s++], std::span(moving_).subspan(m));
      }
    }
    for (const auto& [one, other] : standingPairs_) visit(*one, *other);
  }

 private:
  /// A solid's bounds, grown by the margin, and its body, kept beside it so that the sweep reads memory in order.
  struct Entry {
    Aabb bounds;
    Solid* solid;
    const Body* body;
    uint32_t search = 0;    ///< The search that last found a moving solid.
    uint32_t placings = 0;  ///< The solid's `placings` when a standing one was listed.
    // Of a moving one: its layer, the layers it meets and those it leaves out, as bits.
    uint32_t layer = 0, meets = 0, excluded = 0;
    /// The same solid, body and bounds, as a search sees them.
    bool operator==(const Entry& other) const {
      return bounds == other.bounds && solid == other.solid && body == other.body && search == other.search;
    }
  };

  /// Whether the layers of two moving solids let them meet, seen from either side; when they do not, neither side
  /// lets the other in.
  static bool LayersMayMeet(const Entry& a, const Entry& b) {
    return ((a.meets & b.layer) && !(b.excluded & a.layer)) || ((b.meets & a.layer) && !(a.excluded & b.layer));
  }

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

  std::vector<Entry> moving_;     ///< Sorted by the last search, and then by this one.
  std::vector<Entry> newcomers_;  ///< Moving solids that the last search did not sort.
  uint32_t search_ = 0;           ///< Searches made; a solid's `sweepSearch` tells which last put it in order.
  int movingAxis_ = -1;
  std::vector<Entry> lastStanding_, sortedStanding_;  ///< What stood as listed in the last search, and sorted.
  int sortedAxis_ = -1;
  float lastReach_ = -1.f;
  std::vector<std::pair<Solid*, Solid*>> standingPairs_;  ///< Of what stands, those whose bounds overlap.
};

}  // namespace engine::physics
