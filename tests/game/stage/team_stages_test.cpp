/*
 * Loads an arena by name and checks its layout twice: at rest, by measuring spawn distances and
 * asking for paths, and in motion, by sending eight agents across at once. Both tests build the
 * nav surface themselves after spawning the stage and before any path or destination is asked for.
 * Spawn points 0 to 3 belong to one side and 4 to 7 to the other, so index (i + 4) % 8 is the
 * matching place opposite.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_test.h"  // IWYU pragma: keep
#include "game/boosters/booster.h"
#include "game/stage/navigation/normal_point.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {
namespace {

// The longshot's aim range, the longest of any gun: the two teams must start farther apart than this.
constexpr float kLongestReach = 24.f;

// The parameter is a stage's name under stages/, so each test runs once for every name in the list
// at the end.
class TeamStages : public engine::PhysicsTest, public testing::WithParamInterface<const char*> {};

TEST_P(TeamStages, TeamsStartOutOfReachAndEveryPlaceCanBeDrivenTo) {
  const Ref<SceneObject> root = Spawn(fmt::format("use: stages/{}", GetParam()));
  const Ref<QZFightingStage> stage = root->Get<QZFightingStage>();
  ASSERT_TRUE(stage);
  root->Get<NavSurface>()->Build();

  const auto& spawns = stage->GetContestantSpawnPoints();
  // Fatal, because the loops below index up to 7 without another check.
  ASSERT_EQ(spawns.size(), 8u);
  for (size_t blue = 0; blue < 4; ++blue) {
    ASSERT_TRUE(spawns[blue]) << blue;
    for (size_t red = 4; red < 8; ++red) {
      ASSERT_TRUE(spawns[red]) << red;
      // All 16 pairs across the teams are measured, and a gap of exactly 24 fails.
      EXPECT_GT(Distance(spawns[blue]->Position(), spawns[red]->Position()), kLongestReach) << blue << " " << red;
    }
  }
  // Each side faces the other.
  EXPECT_GT(Dot(spawns[0]->Forward(), spawns[4]->Position() - spawns[0]->Position()), 0.f);
  EXPECT_GT(Dot(spawns[4]->Forward(), spawns[0]->Position() - spawns[4]->Position()), 0.f);

  // From every spawn point a robot can drive to every other spawn, waypoint and booster place: no cover stands on
  // one, and none is walled in.
  std::vector<Ref<SceneObject>> places(spawns.begin(), spawns.end());
  const auto points = stage->GetAllNavigationPoints();
  // Fatal, because at() throws on a missing key.
  ASSERT_TRUE(points.contains(PointType::NormalPoint));
  EXPECT_GE(points.at(PointType::NormalPoint).size(), 8u);
  // The stage's own boosters, and any that its props hold (a crane's load), are all places to head for.
  const size_t boosters = root->GetAllInChildren<Booster>().size();
  EXPECT_GE(boosters, 4u);
  // A stage without collectable points has no such key, so it counts as 0 instead of throwing.
  EXPECT_EQ(points.contains(PointType::CollectablePoint) ? points.at(PointType::CollectablePoint).size() : 0u,
            boosters);
  for (const auto& point : points.at(PointType::NormalPoint)) places.push_back(point.As<NormalPoint>()->object());
  for (const Ref<SceneObject>& booster : root->FindChild("Boosters")->Children()) places.push_back(booster);
  for (const Ref<SceneObject>& place : places) {
    const auto onMesh = navigation::NearestPoint(place->Position(), 0.5f);
    EXPECT_TRUE(onMesh) << place->name() << " is on or beside cover";
  }
  // The spawns are in the list of places too, so the paths between teammates are covered. A found
  // path is not enough: it must also be complete, reaching the place itself.
  for (size_t from = 0; from < 8; ++from) {
    for (const Ref<SceneObject>& place : places) {
      NavPath path;
      EXPECT_TRUE(navigation::FindPath(spawns[from]->Position(), place->Position(), path) && path.IsComplete())
          << spawns[from]->name() << " to " << place->name();
    }
  }
}

TEST_P(TeamStages, BothTeamsDriveAcrossToTheOtherSideAtOnce) {
  const Ref<SceneObject> root = Spawn(fmt::format("use: stages/{}", GetParam()));
  root->Get<NavSurface>()->Build();
  const auto& spawns = root->Get<QZFightingStage>()->GetContestantSpawnPoints();
  std::vector<Ref<NavAgent>> agents;
  for (size_t i = 0; i < spawns.size(); ++i) {
    const Ref<RigidBody> body = Robot(spawns[i]->Position() + Vec3(0, 0.6f, 0));
    const Ref<NavAgent> agent = body->object()->Add<NavAgent>();
    agent->stoppingDistance = 1.5f;
    agents.push_back(agent);
  }
  Step(1);
  // Spawn 1 heads for 5, and spawn 6 for (6 + 4) % 8 = 2.
  for (size_t i = 0; i < agents.size(); ++i) ASSERT_TRUE(agents[i]->SetDestination(spawns[(i + 4) % 8]->Position()));
  const auto arrived = [&] {
    for (size_t i = 0; i < agents.size(); ++i) {
      const Vec3 at = agents[i]->object()->Position();
      // The agent's height is dropped so that its ride above the floor does not count. The limit
      // of 2.5 leaves 1 beyond the stopping distance of 1.5.
      if (Distance(Vec3(at.x, 0, at.z), spawns[(i + 4) % 8]->Position()) > 2.5f) return false;
    }
    return true;
  };
  // Ends early once all have arrived. After 1500 steps the loop below names each straggler by the
  // spawn it left from.
  for (int step = 0; step < 1500 && !arrived(); ++step) Step(1);
  for (size_t i = 0; i < agents.size(); ++i) {
    const Vec3 at = agents[i]->object()->Position();
    EXPECT_LE(Distance(Vec3(at.x, 0, at.z), spawns[(i + 4) % 8]->Position()), 2.5f) << spawns[i]->name();
  }
}

INSTANTIATE_TEST_SUITE_P(Arenas, TeamStages,
                         testing::Values("scrapyard", "desert", "ice", "foundry", "harbour", "neon_roof",
                                         "scrapyard_stacks", "desert_ruins", "ice_glacier", "foundry_crucible",
                                         "harbour_docks", "neon_roof_skyline"));

}  // namespace
}  // namespace qz
