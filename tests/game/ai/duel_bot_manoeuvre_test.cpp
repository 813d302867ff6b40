#include <fmt/format.h>

#include "engine/core/math/random.h"
#include "game/ai/duel_bot_fixture.h"
#include "game/items/modules/presentation_modules.h"
#include "game/items/parts/qz_part_so.h"
#include "game/robot/driving/car_physics.h"

namespace qz {
namespace {

/// A walled yard 30 across, under one navigation surface, with a waypoint at its far side.
class DuelManoeuvreTest : public DuelBotTest {
 protected:
  void SetUp() override {
    DuelBotTest::SetUp();
    Random() = RandomSource(7);
    yard = Spawn(R"(
name: Yard
components: [NavSurface: {}, QZFightingStage: {}]
children:
  - {name: Floor, layer: Ground, position: [0, -0.5, 0], components: [BoxCollider: [30, 1, 30]]}
  - {name: North, layer: Wall, position: [0, 1, 15.5], components: [BoxCollider: [32, 2, 1]]}
  - {name: South, layer: Wall, position: [0, 1, -15.5], components: [BoxCollider: [32, 2, 1]]}
  - {name: East, layer: Wall, position: [15.5, 1, 0], components: [BoxCollider: [1, 2, 32]]}
  - {name: West, layer: Wall, position: [-15.5, 1, 0], components: [BoxCollider: [1, 2, 32]]}
  - {name: Goal, position: [0, 0, 12], components: [NormalPoint]})");
  }

  /// Runs until `done` holds, for at most `seconds`; the time it took, or infinity.
  float RunUntil(float seconds, const std::function<bool()>& done) {
    for (float t = 0.f; t < seconds; t += 0.05f) {
      if (done()) return t;
      RunSeconds(0.05f);
    }
    return kInfinity;
  }

  Ref<SceneObject> yard;
};

// A pane that the map does not know of stands between the bot and its waypoint: the bot drives into it, stands, and
// backs away before it tries again.
TEST_F(DuelManoeuvreTest, ABotStuckAgainstAWallBacksAway) {
  Spawn(
      "{name: Pane, layer: Wall, position: [0, 1, 5], components: [BoxCollider: [12, 2, 0.5], NavModifier: "
      "{exclude: true}]}",
      yard);
  const Ref<AIBotController> bot = Bot("bot", {0, 0.5f, -4}, "medium");
  RunFrames(2);
  StartLevel();
  ASSERT_LT(RunUntil(10.f, [&] { return StateOf(bot) == "reversing"; }), 10.f);
  const float atWall = bot->OwnPoint().z;
  EXPECT_GT(atWall, 2.f) << "it drove up to the pane first";
  RunUntil(2.f, [&] { return StateOf(bot) != "reversing"; });
  EXPECT_LT(bot->OwnPoint().z, atWall - 1.f);
}

// Fighting from a corner with a gun that keeps its distance, the bot backs into the corner and then makes for the
// open middle.
TEST_F(DuelManoeuvreTest, ACorneredBotEscapesToOpenGround) {
  const Ref<QZPartSO> gun = Content::Load<QZPartSO>("parts/guns/pea_shooter");
  gun->GetOrAddModule<AttackRangeModule>()->attackRange = 8.f;
  const Ref<QZRobot> player = Player({-6, 0.5f, -6});
  player->SetDisarmed(true);
  RunFrames(2);
  player->ChassisInstance()->RobotBaseBody()->SetKinematic(true);
  const Ref<AIBotController> bot = Bot("bot", {-12.5f, 0.5f, -12.5f}, "hard", Vec3(1, 0, 1));
  RunFrames(2);
  StartLevel();
  ASSERT_LT(RunUntil(15.f, [&] { return StateOf(bot) == "escaping"; }), 15.f);
  RunUntil(3.f, [&] { return StateOf(bot) != "escaping"; });
  EXPECT_GT(Length(WithY(bot->OwnPoint(), 0.f) - Vec3(-12.5f, 0, -12.5f)), 3.f);
  gun->RemoveModule(gun->GetModule<AttackRangeModule>());
}

// A waypoint inside a pen with no way in: the bot drives as near as it can, then gives the waypoint up.
TEST_F(DuelManoeuvreTest, ABotGivesUpATargetItCannotReach) {
  for (const Vec3& wall : {Vec3{0, 1, 9}, Vec3{0, 1, 15}, Vec3{-3, 1, 12}, Vec3{3, 1, 12}}) {
    Spawn(fmt::format("{{layer: Wall, position: [{}, {}, {}], components: [BoxCollider: [{}, 2, {}]]}}", wall.x, wall.y,
                      wall.z, wall.x == 0 ? 7 : 1, wall.x == 0 ? 1 : 7),
          yard);
  }
  const Ref<AIBotController> bot = Bot("bot", {0, 0.5f, -8}, "medium");
  RunFrames(2);
  StartLevel();
  RunSeconds(0.5f);
  ASSERT_EQ(StateOf(bot), "chasing");
  EXPECT_LT(RunUntil(15.f, [&] { return StateOf(bot) == "looking"; }), 15.f);
}

// A robot that has never been steered lies where it fell; only a flip rights it.
TEST_F(DuelManoeuvreTest, AToppledBotIsFlippedBackAndDrivesOn) {
  const Ref<AIBotController> bot = Bot("bot", {0, 2.f, 0}, "medium");
  bot->object()->SetRotation(FromEuler(0, 0, 180));
  RunSeconds(2.f);
  const Ref<CarPhysics> car = bot->CarPhysics();
  ASSERT_TRUE(car->IsImmobilized()) << "on its back before the fight starts";
  StartLevel();
  bool flipped = false;
  const float righted = RunUntil(10.f, [&] {
    flipped = flipped || StateOf(bot) == "upside_down";
    return flipped && !car->IsImmobilized() && Angle(car->object()->Up(), kUp) < 30.f;
  });
  EXPECT_LT(righted, 10.f);
  EXPECT_TRUE(flipped);
  EXPECT_LT(RunUntil(10.f, [&] { return StateOf(bot) == "chasing"; }), 10.f) << "back after its waypoint";
}

}  // namespace
}  // namespace qz
