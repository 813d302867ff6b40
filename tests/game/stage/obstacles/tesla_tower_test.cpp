#include <gtest/gtest.h>

#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"
#include "game/stage/obstacles/hazard_fixture.h"
#include "game/stage/obstacles/towers/obstacle_tesla_turret.h"

namespace qz {
namespace {

class TeslaTowerTest : public HazardTest {
 protected:
  /// The shipped tower at the middle, started as the level starts.
  Ref<ObstacleTeslaTurret> Tower() {
    const Ref<ObstacleTeslaTurret> tower = Spawn("use: stages/hazards/tesla_tower")->Get<ObstacleTeslaTurret>();
    StartLevel();
    return tower;
  }

  /// What one strike takes from the victim: the tower's 50, less the body's resistance.
  float Strike() const { return 50.f * (1.f - victim->ChassisInstance()->Resistance()); }

  /// Health lost over `seconds`.
  float Lost(float seconds) {
    const float before = victim->Health();
    RunSeconds(seconds);
    return before - victim->Health();
  }
};

// A robot in reach is spared while the tower rests and charges, then struck every 0.3 s of the 3 s discharge; so is
// the same robot built again after its death, once it comes back into reach.
TEST_F(TeslaTowerTest, StrikesARobotInReachWhileDischargingAgainAfterItsRespawn) {
  Tower();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Place(victim, Vec3(3.f, 0.3f, 0.f));
    EXPECT_EQ(Lost(2.9f), 0.f) << "resting and charging";
    const float lost = Lost(3.2f);
    EXPECT_GE(lost, 8.f * Strike());
    EXPECT_LE(lost, 10.f * Strike());
    Place(victim, Vec3(0.f, 0.3f, 20.f));
    if (life == 0) {
      Respawn();
      Place(victim, Vec3(0.f, 0.3f, 20.f));
      RunSeconds(6.f - 1.f - 0.1f);  // To the start of the next rest, with the respawn's second.
    }
  }
}

struct SightCase {
  const char* name;
  float wallX;  ///< The victim stands at x 3.
  bool struck;
};

class TeslaTowerSight : public TeslaTowerTest, public testing::WithParamInterface<SightCase> {};

// The bolt runs from the ball to the robot: a wall before the robot stops it, one behind the robot does not.
TEST_P(TeslaTowerSight, OnlyAWallBeforeTheRobotStopsTheBolt) {
  Spawn(fmt::format("{{layer: Wall, position: [{}, 2, 0], components: [{{BoxCollider: [0.4, 4, 6]}}]}}",
                    GetParam().wallX));
  Tower();
  Place(victim, Vec3(3.f, 0.3f, 0.f));
  EXPECT_EQ(Lost(6.2f) > 0.f, GetParam().struck);
}

INSTANTIATE_TEST_SUITE_P(Walls, TeslaTowerSight,
                         testing::Values(SightCase{"Before", 1.6f, false}, SightCase{"Behind", 4.6f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Drivers are kept out only while it strikes. The end of the battle stops the strikes of that discharge; the next
// discharge strikes again.
TEST_F(TeslaTowerTest, BlocksTheWayOnlyWhileStrikingAndStrikesAgainAfterTheBattlesEnd) {
  const Ref<NavObstacle> hole = Tower()->object()->Get<NavObstacle>();
  Place(victim, Vec3(3.f, 0.3f, 0.f));
  RunSeconds(2.5f);
  EXPECT_FALSE(hole->IsEnabled()) << "charging";
  RunSeconds(1.f);
  EXPECT_TRUE(hole->IsEnabled()) << "striking";
  GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, nullptr);
  EXPECT_EQ(Lost(3.f), 0.f);
  EXPECT_FALSE(hole->IsEnabled()) << "resting";
  EXPECT_GT(Lost(3.4f), 0.f);
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

struct RouteCase {
  const char* name;
  const char* hazard;
  const char* hole;  ///< The object whose navigation hole is switched.
  bool on;
  float z;        ///< Of the way across, from x -8 to x 8.
  float longest;  ///< Of a way that does not go round.
};

class TowerRouteTest : public HazardTest, public testing::WithParamInterface<RouteCase> {};

// Drivers plan their way on the navigation mesh: across the tower's reach or the flame's spray while it is harmless,
// round it while it strikes or burns.
TEST_P(TowerRouteTest, DriversGoRoundOnlyWhileItIsDangerous) {
  Spawn(R"(
name: Stage
components: [NavSurface]
children:
  - {name: Ground, layer: Ground, position: [0, -0.5, 0], components: [{BoxCollider: [40, 1, 40]}]}
)");
  const Ref<SceneObject> hazard =
      Spawn(fmt::format("{{use: stages/hazards/{}, position: [0, 0, 0]}}", GetParam().hazard));
  RunFrames(2);
  const Ref<SceneObject> holder =
      std::string_view(GetParam().hole).empty() ? hazard : hazard->FindChild(GetParam().hole);
  holder->Get<NavObstacle>()->SetEnabled(GetParam().on);
  RunFrames(2);
  NavPath path;
  const float z = GetParam().z;
  ASSERT_TRUE(navigation::FindPath(Vec3(-8.f, 0.f, z), Vec3(8.f, 0.f, z), path));
  ASSERT_TRUE(path.IsComplete());
  EXPECT_EQ(path.Length() > GetParam().longest, GetParam().on) << path.Length();
}

INSTANTIATE_TEST_SUITE_P(Towers, TowerRouteTest,
                         testing::Values(RouteCase{"TeslaStriking", "tesla_tower", "", true, 0.f, 17.f},
                                         RouteCase{"TeslaResting", "tesla_tower", "", false, 0.f, 17.f},
                                         RouteCase{"FlameBurning", "pyro_gun", "Spray", true, 4.f, 16.5f},
                                         RouteCase{"FlameResting", "pyro_gun", "Spray", false, 4.f, 16.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz
