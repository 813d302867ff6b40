/*
 * Loads each duel stage and proves that it can be played: opposing spawn points are far apart and
 * face each other, and spawn points, navigation points and boosters can be reached by driving. The
 * navigation surface is built first, because the later queries depend on it. One test body runs
 * once for each stage name in the list at the end.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_test.h"  // IWYU pragma: keep
#include "game/boosters/booster.h"
#include "game/stage/navigation/normal_point.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {
namespace {

// The parameter is a stage's template name, which the test puts after stages/duel/ to spawn it.
class DuelStages : public engine::PhysicsTest, public testing::WithParamInterface<const char*> {};

TEST_P(DuelStages, TheEndsFaceEachOtherAndEveryPlaceCanBeDrivenTo) {
  const Ref<SceneObject> root = Spawn(fmt::format("use: stages/duel/{}", GetParam()));
  const Ref<QZFightingStage> stage = root->Get<QZFightingStage>();
  ASSERT_TRUE(stage);
  root->Get<NavSurface>()->Build();

  // The order matters: points 0 and 1 are one end, 2 and 3 the other.
  const auto& spawns = stage->GetContestantSpawnPoints();
  ASSERT_EQ(spawns.size(), 4u);
  // Two points at each end: the player takes one end, the rival the other, facing each other.
  for (size_t near = 0; near < 2; ++near) {
    for (size_t far = 2; far < 4; ++far) {
      EXPECT_GT(Distance(spawns[near]->Position(), spawns[far]->Position()), 24.f) << near << " " << far;
      // A positive dot product means less than 90 degrees off, so a spawn point may be angled as
      // long as it looks towards the far end.
      EXPECT_GT(Dot(spawns[near]->Forward(), spawns[far]->Position() - spawns[near]->Position()), 0.f);
      EXPECT_GT(Dot(spawns[far]->Forward(), spawns[near]->Position() - spawns[far]->Position()), 0.f);
    }
  }
  std::vector<Ref<SceneObject>> places(spawns.begin(), spawns.end());
  const auto points = stage->GetAllNavigationPoints();
  ASSERT_TRUE(points.contains(PointType::NormalPoint));
  EXPECT_GE(points.at(PointType::NormalPoint).size(), 7u);
  // The stage's own boosters, and any that its props hold (a crane's load), are all places to head for.
  const size_t boosters = root->GetAllInChildren<Booster>().size();
  EXPECT_GE(boosters, 3u);
  // The map has no entry for a kind without points, and at() would throw, so a missing entry
  // counts as 0.
  EXPECT_EQ(points.contains(PointType::CollectablePoint) ? points.at(PointType::CollectablePoint).size() : 0u,
            boosters);
  for (const auto& point : points.at(PointType::NormalPoint)) places.push_back(point.As<NormalPoint>()->object());
  // Only the children of Boosters are added as places to drive to; a booster held by a prop
  // elsewhere is counted above but gets no path check.
  for (const Ref<SceneObject>& booster : root->FindChild("Boosters")->Children()) places.push_back(booster);
  for (const Ref<SceneObject>& place : places) {
    EXPECT_TRUE(navigation::NearestPoint(place->Position(), 0.5f)) << place->name() << " is on or beside cover";
  }
  // Starts from every spawn point, since a stage could be open from one end and blocked from the
  // other.
  for (const Ref<SceneObject>& from : spawns) {
    for (const Ref<SceneObject>& place : places) {
      NavPath path;
      EXPECT_TRUE(navigation::FindPath(from->Position(), place->Position(), path) && path.IsComplete())
          << from->name() << " to " << place->name();
    }
  }
}

// A stage added to this list gets the same checks with no further code.
INSTANTIATE_TEST_SUITE_P(Arenas, DuelStages,
                         testing::Values("scrapyard", "desert", "ice", "foundry", "harbour", "neon_roof",
                                         "scrapyard_lanes", "desert_dunes", "ice_rink", "foundry_springs",
                                         "harbour_mudflats", "neon_roof_speedway"));

}  // namespace
}  // namespace qz
