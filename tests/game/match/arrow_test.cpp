/*
 * Checks the arrows that point the player towards opponents: when a point counts as on screen,
 * which robots get an arrow, and when an arrow hides or comes back. The fixture sets up a spawner
 * over a minimal arrow template; the tests create robots, raise the model-spawned event for them
 * and let frames run before they read the spawner's list. That order matters, because the arrows
 * react to events and to time passing. The last test uses the shipped arrow instead and measures
 * where its picture lies.
 */
#include "engine/effects/sprite_renderer.h"
#include "game/match/arrows/arrow_indicator.h"
#include "game/match/arrows/arrow_indicator_spawner.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/robot_fixture.h"

namespace qz {
namespace {

TEST(ArrowIndicator, APointCountsAsOnScreenOnlyInsideTheViewAndInFrontOfTheCamera) {
  // x and y are fractions of the view and z is the depth in front of the camera, so {0, 1, 3} sits
  // on a corner and passes, while x = 1.01 is just outside and fails.
  const std::vector<std::pair<Vec3, bool>> cases = {
      {{0.5f, 0.5f, 10.f}, true},  {{0.f, 1.f, 3.f}, true},  // the border counts as on screen
      {{1.01f, 0.5f, 3.f}, false}, {{0.5f, -0.1f, 3.f}, false}, {{0.5f, 0.5f, -4.f}, false},  // behind the camera
  };
  for (auto [viewport, expected] : cases) EXPECT_EQ(ArrowIndicator::IsOnScreen(viewport), expected);
}

class ArrowTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    // Written before the spawner below is created, since that spawner names test/arrow as its
    // prefab.
    WriteContent("templates/test/arrow.yaml", "components: [{SpriteRenderer: {}}, {ArrowIndicator: {arrow: .}}]\n");
    spawner = Spawn("components: [{ArrowIndicatorSpawner: {arrowIndicatorPrefab: test/arrow}}]")
                  ->Get<ArrowIndicatorSpawner>();
  }

  // Raising the event by hand lets a test choose the order in which the spawner hears of the
  // robots. Raising it again for the same robot plays a respawn.
  static void Spawned(const Ref<QZRobot>& robot) {
    GameEventHandler::Invoke(RobotStatusEventCode::OnModelSpawned, robot, robot->ChassisInstanceTransform(), false);
  }

  Ref<ArrowIndicatorSpawner> spawner;
};

TEST_F(ArrowTest, ArrowsPointAtOpponentsOnlyLeaveWithDeathsAndComeBackAfterARespawn) {
  const Ref<QZRobot> enemy = Robot("bot", false, {6, 0, 0}, "EnemyPart");
  enemy->SetTeamId(2);
  const Ref<QZRobot> enemy2 = Robot("bot2", false, {-6, 0, 0}, "EnemyPart");
  enemy2->SetTeamId(2);
  const Ref<QZRobot> ally = Robot("bot3", false, {0, 0, 6}, "PlayerPart");
  ally->SetTeamId(1);
  const Ref<QZRobot> player = Robot("player", true, kZero, "PlayerPart");
  player->SetTeamId(1);
  RunFrames();
  for (const Ref<QZRobot>& robot : {enemy, enemy2, ally, player}) Spawned(robot);
  RunFrames(2);
  ASSERT_EQ(spawner->Arrows().size(), 2u);
  // The player came after the opponents: every arrow moves to the player's body at once.
  for (const Ref<ArrowIndicator>& arrow : spawner->Arrows()) {
    EXPECT_LT(Distance(arrow->object()->Position(), ArrowIndicatorSpawner::BodyPoint(player)->Position()), 0.5f);
  }

  // This enemy was announced first, so its arrow is at index 0. The arrow hides but keeps its
  // place in the list, which is why the indexes below still hold.
  enemy->SetHealth(0.f);
  RunSeconds(0.5f);
  EXPECT_FALSE(spawner->Arrows()[0]->IsShown());
  EXPECT_TRUE(spawner->Arrows()[1]->IsShown());

  enemy->SetMaxHealth(100.f);  // back in the fight
  Spawned(enemy);
  RunSeconds(0.5f);
  EXPECT_TRUE(spawner->Arrows()[0]->IsShown());
  // Still 2: the respawned enemy got its old arrow back, not a third one.
  EXPECT_EQ(spawner->Arrows().size(), 2u);

  player->SetHealth(0.f);
  RunSeconds(0.5f);
  for (const Ref<ArrowIndicator>& arrow : spawner->Arrows()) EXPECT_FALSE(arrow->IsShown());
  player->SetMaxHealth(100.f);
  Spawned(player);
  RunSeconds(0.5f);
  for (const Ref<ArrowIndicator>& arrow : spawner->Arrows()) EXPECT_TRUE(arrow->IsShown());
}

// The shipped arrow follows a point low in the chassis; it must still lie above the floor that the robot stands on, or
// the floor hides it.
TEST_F(ArrowTest, TheShippedArrowLiesAboveTheFloorOutsideTheRing) {
  const auto shipped =
      Spawn("components: [{ArrowIndicatorSpawner: {arrowIndicatorPrefab: match/arrow}}]")->Get<ArrowIndicatorSpawner>();
  // With the fixture's spawner gone before the robots appear, the shipped one answers their events
  // alone.
  DestroyNow(spawner->object());
  const Ref<QZRobot> player = Robot("player", true, kZero, "PlayerPart");
  const Ref<QZRobot> enemy = Robot("bot", false, {0, 0, 80}, "EnemyPart");
  RunFrames();
  Spawned(player);
  Spawned(enemy);
  RunSeconds(1.f);
  ASSERT_EQ(shipped->Arrows().size(), 1u);
  const Ref<SceneObject> picture = shipped->Arrows()[0]->object()->GetInChildren<SpriteRenderer>()->object();
  const Ref<SceneObject> ground = player->ChassisInstance()->CarPhysics()->object();
  EXPECT_GT(picture->Position().y, ground->Position().y + 0.3f);
  // Both heights are flattened to 0, so the 3 units are measured along the floor and the height
  // checked above does not count towards them.
  EXPECT_GT(Distance(WithY(picture->Position(), 0.f), WithY(ground->Position(), 0.f)), 3.f) << "beyond the ring";
}

}  // namespace
}  // namespace qz
