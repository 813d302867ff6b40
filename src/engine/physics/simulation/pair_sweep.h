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
  /// Calls `visit(one, other)` at least for each two solids in reach, not both scenery nor both on one body, whose
  /// bounds come within `margin` of each other, and for few others, in no useful order.
  template <class Visitor>
  void Search(std::span<Solid* const> solids, float margin, const Visitor& visit) {
    moving_.clear();
    scenery_.clear();
    // Twice the margin, so that no rounding of the exact test can fall outside.
    const float reach = 2.f * margin;
    for (Solid* solid : solids) {
      if (solid->leaf) {
        (solid->scenery ? scenery_ : moving_).push_back({solid->bounds.Grown(reach), solid, solid->body});
      }
    }
    // Along the level axis on which the moving solids are most spread out, so that fewest overlap.
    Vec3 sum(0.f), squares(0.f);
    for (const Entry& entry : moving_) {
      const Vec3 centre = entry.bounds.Centre();
      sum += centre;
      squares += centre * centre;
    }
    const Vec3 spread = squares * static_cast<float>(moving_.size()) - sum * sum;
    const int axis = spread.z > spread.x ? 2 : 0;
    const auto byStart = [axis](const Entry& a, const Entry& b) { return a.bounds.min[axis] < b.bounds.min[axis]; };
    std::ranges::sort(moving_, byStart);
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

  std::vector<Entry> moving_, scenery_;
  std::vector<Entry> lastScenery_, sortedScenery_;  ///< The scenery as listed in the last search, and sorted.
  int sortedAxis_ = -1;
};

}  // namespace engine::physics
