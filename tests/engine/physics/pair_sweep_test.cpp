#include "engine/physics/simulation/pair_sweep.h"

#include "engine/physics/simulation/body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace engine::physics {
namespace {

using Found = std::set<std::pair<int, int>>;
using Partners = std::array<LayerMask, kLayerCount>;

constexpr Partners kAllMeet = [] {
  Partners partners;
  partners.fill(LayerMask::All());
  return partners;
}();

std::pair<int, int> Ids(const Solid& a, const Solid& b) { return std::minmax(a.id, b.id); }

// Crowds of boxes, some of them scenery and the rest on bodies of a few boxes each, some asleep, with ties in their
// starts, a floor under all and boxes of no size: the sweep must offer every two that come within the margin, once,
// and never two pieces of scenery nor two pieces of one body. One sweep searches them again and again as they move,
// come and go, fall asleep and wake, and are listed in another order, as it starts from the order that its last
// search found; and once more with nothing changed, when what stands keeps its pairs.
TEST(PairSweepTest, OffersEveryNearPairOnceAndNoneOfSceneryAloneNorOfOneBody) {
  constexpr float kMargin = 0.02f;
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-20.f, 20.f), size(0.f, 3.f), nudge(-1.f, 1.f);
  PairSweep sweep;
  for (int round = 0; round < 5; ++round) {
    std::vector<Solid> solids(120 + round * 40);
    std::vector<Body> bodies(solids.size() / 4 + 1);
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i].asleep = i % 3 == 1;
    std::vector<Solid*> listed;
    for (size_t i = 0; i < solids.size(); ++i) {
      Solid& solid = solids[i];
      solid.id = static_cast<int>(i) + 1;
      solid.scenery = i % 3 == 0;
      solid.body = solid.scenery ? nullptr : &bodies[i / 4];
      const Vec3 at(std::round(place(random)), place(random) * 0.1f, place(random));
      const Vec3 half = i % 10 == 0 ? Vec3(0.f) : Vec3(size(random), size(random), size(random));
      solid.bounds = i == 0 ? Aabb{{-50, -1, -50}, {50, 0, 50}} : Aabb::Around(at, half);
      solid.leaf = i % 17 == 5 ? nullptr : reinterpret_cast<btDbvtNode*>(&solid);  // Any leaf puts it in reach.
      listed.push_back(&solid);
    }

    for (int search = 0; search < 6; ++search) {
      if (search == 4) {
        for (size_t i = 0; i < bodies.size(); i += 3) bodies[i].asleep = !bodies[i].asleep;
      }
      if (search > 0 && search < 4) {
        // The moving solids move, the crowd spreads along another axis in the last search, some leave reach or come
        // into it, and the list is in another order.
        for (Solid& solid : solids) {
          if (solid.scenery) continue;
          const Vec3 by =
              search == 3 ? Vec3(0.f, 0.f, 3.f * solid.bounds.min.z) : Vec3(nudge(random), 0.f, nudge(random));
          solid.bounds = {solid.bounds.min + by, solid.bounds.max + by};
          ++solid.placings;
          if (solid.id % 11 == search) solid.leaf = solid.leaf ? nullptr : reinterpret_cast<btDbvtNode*>(&solid);
        }
        std::ranges::shuffle(listed, random);
      }
      Found expected;
      for (const Solid& a : solids) {
        for (const Solid& b : solids) {
          if (a.id < b.id && a.leaf && b.leaf && !(a.scenery && b.scenery) && (!a.body || a.body != b.body) &&
              a.bounds.Overlaps(b.bounds.Grown(kMargin))) {
            expected.insert(Ids(a, b));
          }
        }
      }
      Found offered;
      int repeats = 0;
      sweep.Search(listed, kMargin, kAllMeet, [&](Solid& a, Solid& b) {
        EXPECT_FALSE(a.scenery && b.scenery);
        EXPECT_TRUE(!a.body || a.body != b.body);
        repeats += !offered.insert(Ids(a, b)).second;
      });
      EXPECT_EQ(repeats, 0);
      Found near;
      for (const auto& [a, b] : offered) {
        if (solids[a - 1].bounds.Overlaps(solids[b - 1].bounds.Grown(kMargin))) near.insert({a, b});
      }
      EXPECT_EQ(near, expected) << "round " << round << ", search " << search;
      EXPECT_GT(expected.size(), 30u);
    }
  }
}

// Scenery listed in the same order from search to search, as an arena's is: a piece that moves, leaves reach or is
// no longer listed must not be offered where it stood, and one that comes back must be offered again.
TEST(PairSweepTest, SceneryListedAsBeforeIsSeenWhereItIsNow) {
  Body body;
  std::vector<Solid> solids(4);
  for (size_t i = 0; i < solids.size(); ++i) {
    solids[i].id = static_cast<int>(i) + 1;
    solids[i].scenery = i > 0;
    solids[i].body = i == 0 ? &body : nullptr;
    solids[i].bounds = Aabb::Around(Vec3(static_cast<float>(i), 0.f, 0.f), Vec3(0.6f));
    solids[i].leaf = reinterpret_cast<btDbvtNode*>(&solids[i]);
  }
  solids[0].bounds = Aabb::Around(Vec3(1.5f, 0.f, 0.f), Vec3(2.f));
  PairSweep sweep;
  const auto offered = [&](std::span<Solid* const> listed) {
    Found found;
    sweep.Search(listed, 0.02f, kAllMeet, [&](Solid& a, Solid& b) { found.insert(Ids(a, b)); });
    return found;
  };
  std::vector<Solid*> listed{&solids[0], &solids[1], &solids[2], &solids[3]};
  EXPECT_EQ(offered(listed), (Found{{1, 2}, {1, 3}, {1, 4}}));
  solids[2].bounds = Aabb::Around(Vec3(20.f, 0.f, 0.f), Vec3(0.6f));  // Moved away, listed as before.
  ++solids[2].placings;
  EXPECT_EQ(offered(listed), (Found{{1, 2}, {1, 4}}));
  solids[1].leaf = nullptr;  // Out of reach.
  EXPECT_EQ(offered(listed), (Found{{1, 4}}));
  EXPECT_EQ(offered(std::span(listed).first(3)), Found{});  // The last no longer listed.
  solids[1].leaf = reinterpret_cast<btDbvtNode*>(&solids[1]);
  solids[2].bounds = Aabb::Around(Vec3(2.f, 0.f, 0.f), Vec3(0.6f));
  ++solids[2].placings;
  EXPECT_EQ(offered(listed), (Found{{1, 2}, {1, 3}, {1, 4}}));
}

// Pieces of two moving bodies are offered only when their layers may meet, from one side or the other: not when the
// layers are apart, nor when either leaves out the other's layer.
TEST(PairSweepTest, MovingPiecesWhoseLayersCannotMeetAreNotOffered) {
  Partners partners = kAllMeet;
  partners[1] = LayerMask::Of(1);  // Layer 1 meets only itself, and layer 2 then meets all but layer 1.
  partners[2] = ~LayerMask::Of(1);
  const struct {
    int layer;
    LayerMask excluded;
    int otherLayer;
    LayerMask otherExcluded;
    bool offered;
  } cases[] = {
      {0, {}, 0, {}, true},
      {1, {}, 1, {}, true},
      {1, {}, 2, {}, false},
      {2, {}, 1, {}, false},
      {0, LayerMask::Of(3), 3, {}, false},
      {3, {}, 0, LayerMask::Of(3), false},
      {0, LayerMask::Of(4), 3, {}, true},
  };
  for (const auto& [layer, excluded, otherLayer, otherExcluded, offered] : cases) {
    Body bodies[2];
    Solid solids[2];
    for (int i = 0; i < 2; ++i) {
      solids[i].id = i + 1;
      solids[i].body = &bodies[i];
      solids[i].bounds = Aabb::Around(Vec3(0.5f * static_cast<float>(i), 0.f, 0.f), Vec3(0.5f));
      solids[i].leaf = reinterpret_cast<btDbvtNode*>(&solids[i]);
    }
    solids[0].layer = layer;
    solids[0].excludedLayers = excluded;
    solids[1].layer = otherLayer;
    solids[1].excludedLayers = otherExcluded;
    const std::vector<Solid*> listed{&solids[0], &solids[1]};
    PairSweep sweep;
    Found found;
    sweep.Search(listed, 0.02f, partners, [&](Solid& a, Solid& b) { found.insert(Ids(a, b)); });
    EXPECT_EQ(found, (offered ? Found{{1, 2}} : Found{})) << layer << " and " << otherLayer;
  }
}

}  // namespace
}  // namespace engine::physics
