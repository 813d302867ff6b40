/*
 * Seats eight contestants in a match and checks where the robot spawner puts them. The fixture
 * builds the map and the match manager, and Play then drives the match through its create, prepare
 * and start steps before it spawns the spawner. The tests read the resulting robots by index and
 * compare team, layer and position with the map's spawn points.
 */
#include <gtest/gtest.h>

#include "engine/scene/layers.h"
#include "game/ai/team/map.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/match_fixture.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/match/spawning/pvp_robot_spawner.h"
#include "game/robot/qz_robot.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using engine::Content;

/// An arena map of eight spawn points and seats for a player and seven computer contestants.
class RobotSpawnerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("data/test/spawn_seats.yaml", kEightSeats);
    seats = EightSeats("test/spawn_seats");
    Spawn("components: [AddressableAssetManager]");
    // The points stand 4 apart along x, so x alone tells two of them apart; the set of places in
    // the battle test relies on that.
    Spawn(R"(components: [{Map: {playerSpawnPoints: [./P1, ./P2, ./P3, ./P4, ./P5, ./P6, ./P7, ./P8]}}]
children: [{name: P$(n), repeat: 8, position: [0, 0, 0], step: [4, 0, 0]}])");
    manager = Spawn("components: [QZPvPMatchManager]")->Get<QZPvPMatchManager>();
  }

  /// Prepares and starts a match of these seats, then lets a level's spawner place them.
  Ref<PvPRobotSpawner> Play(Mode mode, std::vector<Ref<PlayerInfoVariable>> contestants) {
    // The match has to be running before the spawner enters the scene, and the one frame
    // afterwards lets it do its work before a test reads the robots.
    const auto match =
        QZPvPMatch::CreateMatch(Content::Load<QZPvPArenaSO>("arenas/arenas/scrapyard"), mode, std::move(contestants));
    manager->PrepareMatch(match);
    manager->StartMatch(match);
    const auto spawner = Spawn(R"(components:
  - PvPRobotSpawner: {playerRobotPrefab: match/player_robot, botRobotPrefab: robots/bot})")
                             ->Get<PvPRobotSpawner>();
    RunFrames(1);
    return spawner;
  }

  std::vector<Ref<PlayerInfoVariable>> seats;
  Ref<QZPvPMatchManager> manager;
};

TEST_F(RobotSpawnerTest, ABattleOfEightIsFourAgainstFourOnTheirLayersEachOnItsOwnPoint) {
  std::vector<Ref<PlayerInfoVariable>> battle(seats.begin() + 1, seats.end());
  battle.push_back(seats[0]);  // Computer contestants first, the player last.
  const auto spawner = Play(Mode::Battle, battle);
  const auto& robots = spawner->Robots();
  ASSERT_EQ(robots.size(), 8u);
  const auto& points = Map::PlayerSpawnPoints();
  std::set<float> places;
  // The highest stats value among the robots, which each of them is expected to report as the
  // highest overall score. Robots without a stats object are left out of the maximum.
  float best = 0.f;
  for (size_t i = 0; i < robots.size(); ++i) {
    const bool ally = i < 4;  // The player, then the computer robots of positions 0 to 2.
    EXPECT_EQ(robots[i]->TeamId(), ally ? 1 : 0) << i;
    if (i > 0) EXPECT_EQ(robots[i]->RobotLayer(), LayerOf(ally ? "PlayerPart" : "EnemyPart")) << i;
    EXPECT_EQ(robots[i]->object()->Position(), points[i]->Position()) << i;
    places.insert(points[i]->Position().x);
    if (robots[i]->RobotStatsSO()) best = std::max(best, robots[i]->RobotStatsSO()->value());
  }
  EXPECT_EQ(places.size(), 8u);
  for (const auto& robot : robots) EXPECT_FLOAT_EQ(robot->HighestOverallScore(), best);
}

TEST_F(RobotSpawnerTest, ADuelsOpponentTakesTheFirstPointOfTheOtherHalf) {
  const auto spawner = Play(Mode::Normal, {seats[0], seats[1]});
  const auto& robots = spawner->Robots();
  ASSERT_EQ(robots.size(), 2u);
  EXPECT_EQ(robots[1]->TeamId(), 0);
  EXPECT_EQ(robots[1]->RobotLayer(), LayerOf("EnemyPart"));
  // Robot 1 stands on the point at index 2, not at index 1 as plain seating in order would give.
  EXPECT_EQ(robots[1]->object()->Position(), Map::PlayerSpawnPoints()[2]->Position());
}

}  // namespace
}  // namespace qz
