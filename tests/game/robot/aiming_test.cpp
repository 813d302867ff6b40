/*
 * Checks how a robot's aim controller picks a target, turns its pivot and draws range rings. Arm
 * writes the shared loadout that robots are built from, so each test arms first, builds a fighter,
 * and arms again before the next one. Aim and GunOf then reach into the built robot for the parts
 * under test. The list of targets is static and holds both teams, so a test can query it directly
 * for either side.
 */
#include "game/robot/aiming/aim_controller.h"
#include "game/weapons/aiming/circle_line_renderer.h"
#include "game/weapons/guns/gun_base.h"
#include "robot_fixture.h"

namespace qz {
namespace {

/// Robots of the fixture with guns of known reach, on two teams.
class AimingTest : public RobotTest {
 protected:
  // Both slots are written on each call, and an empty name writes null, so no gun of the previous
  // robot carries over to the next.
  static void Arm(std::string_view first, std::string_view second) {
    const auto gun = [](std::string_view name) {
      return name.empty() ? nullptr : Content::Load<ItemSO>(fmt::format("parts/guns/{}", name));
    };
    Loadout("upper_1")->SetValue(gun(first));
    Loadout("upper_2")->SetValue(gun(second));
  }
  Ref<QZRobot> Fighter(std::string_view seat, bool local, Vec3 at, int team) {
    const Ref<QZRobot> robot = Robot(seat, local, at, team == 0 ? "PlayerPart" : "EnemyPart");
    robot->SetTeamId(team);
    return robot;
  }
  // Targets are aim controllers themselves, not robots, so the tests compare AimTarget() with what
  // this returns.
  static Ref<AimController> Aim(const Ref<QZRobot>& robot) {
    return robot->ChassisInstance()->object()->GetInChildren<AimController>();
  }
  static Ref<GunBase> GunOf(const Ref<QZRobot>& robot, int slot) {
    return robot->PartInstances().at(slot).Parts.at(0)->object()->GetInChildren<GunBase>(Inactive::Include);
  }
};

TEST_F(AimingTest, TheLocalRobotGetsARingForEveryGunAndTheFarthestStandsOut) {
  Arm("scattergun", "sunbeam");
  const Ref<QZRobot> player = Fighter("player", true, kZero, 0);
  Arm("rattler", "");
  const Ref<QZRobot> bot = Fighter("bot", false, {30, 0, 0}, 1);
  RunFrames();
  const Ref<AimController> aim = Aim(player);
  aim->RegisterGun(GunOf(bot, 1));
  aim->RegisterGun(GunOf(bot, 1));  // Twice changes nothing.
  EXPECT_EQ(aim->DetectRadius(), 15.f);
  ASSERT_EQ(aim->CircleLineRenderers().size(), 3u);
  EXPECT_EQ(aim->Guns().size(), 3u);
  struct Ring {
    float radius;
    bool farthest;
  };
  // In order of registration: the player's own guns reach 10 and 15, then comes the bot's gun of
  // 14, added by hand. The detect radius is the largest, 15, not the latest.
  const std::vector<Ring> expected = {{10, false}, {15, true}, {14, false}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const Ref<CircleLineRenderer> ring = aim->CircleLineRenderers()[i];
    EXPECT_EQ(ring->Radius(), expected[i].radius);
    EXPECT_TRUE(ring->object()->IsActiveSelf());
  }
  EXPECT_EQ(Aim(bot)->DetectRadius(), 14.f);
  EXPECT_TRUE(Aim(bot)->CircleLineRenderers().empty()) << "a computer robot draws no rings";
}

TEST_F(AimingTest, ThePivotTurnsToTheNearestLivingEnemyInReachAtItsOwnSpeed) {
  Arm("sunbeam", "");
  const Ref<QZRobot> player = Fighter("player", true, kZero, 0);
  Arm("", "");
  const Ref<QZRobot> unarmed = Fighter("bot", false, {-6, 0, 0}, 1);
  const Ref<QZRobot> far = Fighter("bot2", false, {10, 0, 0}, 1);
  StartLevel();
  RunFrames();
  const Ref<AimController> aim = Aim(player);
  const Ref<SceneObject> pivot = aim->object();

  PhysicsTest::Step();
  EXPECT_EQ(aim->AimTarget(), Aim(unarmed)) << "the nearer of the two";
  EXPECT_NEAR(Angle(pivot->Forward(), kForward), 7.2f, 0.05f) << "360 degrees a second, one step of 0.02 s";
  EXPECT_FALSE(aim->isFacingToTarget());
  // The target on -X is 90 degrees off the start. At 7.2 degrees a step that takes 13 steps, so 21
  // in all are enough.
  Step(20);
  EXPECT_TRUE(aim->isFacingToTarget());
  EXPECT_EQ(Aim(unarmed)->DetectRadius(), 0.f);
  EXPECT_FALSE(Aim(unarmed)->AimTarget()) << "without guns it looks for nobody";

  unarmed->SetHealth(0.f);
  EXPECT_EQ(std::ranges::count(AimController::AllAimTargets(), Aim(unarmed)), 0) << "the dead leave the list at once";
  PhysicsTest::Step();
  EXPECT_EQ(aim->AimTarget(), Aim(far));
  // Counting the height of 50 would put the target out of range; on the ground it is 10 away,
  // within 10.5. The last argument is the seeker's own team.
  EXPECT_EQ(AimController::FindATargetInRange({0, 50, 0}, 10.5f, 0), Aim(far)) << "measured on the ground plane";
  EXPECT_FALSE(AimController::FindATargetInRange(kZero, 9.f, 0));
  EXPECT_FALSE(AimController::FindATargetInRange({10, 0, 0}, 9.f, 1));
  EXPECT_EQ(AimController::FindATargetInRange({10, 0, 0}, 11.f, 1), aim) << "the other team sees the player";

  far->object()->SetPosition({40, 0, 0});
  Step(30);
  EXPECT_FALSE(aim->AimTarget());
  EXPECT_LT(Angle(pivot->Forward(), player->ChassisInstanceTransform()->Forward()), 0.01f)
      << "without a target it turns back to the body's heading";
}

}  // namespace
}  // namespace qz
