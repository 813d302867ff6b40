/*
 * Checks that an auto-aiming gun on a computer robot hurts an enemy ahead of it, and that it stays
 * idle on the player's robot or behind a wall. The fixture writes a bullet and a gun template,
 * then builds a target that cannot drive. Each test mounts the gun through the same helper and
 * judges it by the health that the target loses.
 */
#include "game/ai/ai_bot_controller.h"
#include "game/robot/robot_fixture.h"
#include "game/weapons/auto_aim/gun.h"

namespace qz {
namespace {

class AutoAimGunTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    WriteContent("templates/test/auto_bullet.yaml", R"(
name: AutoBullet
components:
  - RigidBody: {mass: 0.1, useGravity: false, continuous: true}
  - SphereCollider: {radius: 0.15, trigger: true}
  - Bullet: {bulletRb: ., bulletCollider: .}
)");
    WriteContent("templates/test/auto_gun.yaml", R"(
name: AutoGun
position: [0, 1.6, 0]
components:
  - Gun: {gunTransform: ./Barrel, bulletStartPoint: ./Barrel/Muzzle, bulletPrefab: test/auto_bullet, attackDamage: 7,
          autoAimRadius: 12, fireRate: 0.2, useRandomConeDirection: false, m_LayerObstacle: [Wall]}
children:
  - name: Barrel
    children: [{name: Muzzle, position: [0, 0, 0.8]}]
)");
    // Emptied before any robot is built, so that no loadout weapon in these slots adds to the
    // damage measured.
    Loadout("upper_1")->SetValue(nullptr);
    Loadout("upper_2")->SetValue(nullptr);
    // Seven units away is inside the gun's autoAimRadius of 12, so distance cannot be why a gun
    // holds fire.
    enemy = Robot("bot2", false, Vec3(0.f, 0.f, 7.f), "EnemyPart");
    enemy->object()->Get<AIBotController>()->SetEnabled(false);
    enemy->SetTeamId(1);
    enemy->SetMaxHealth(1000.f);
    enemy->SetHealth(1000.f);
  }

  /// A robot at the origin carrying the gun.
  Ref<Gun> Armed(bool local) {
    const Ref<QZRobot> robot = Robot(local ? "player" : "bot", local, kZero, "PlayerPart");
    if (const Ref<AIBotController> driver = robot->object()->Get<AIBotController>()) driver->SetEnabled(false);
    return Spawn("use: test/auto_gun", robot->object())->Get<Gun>();
  }

  Ref<QZRobot> enemy;
};

// A computer robot's gun turns to the enemy that its radar sees and hurts it, bullet by bullet.
TEST_F(AutoAimGunTest, AComputerRobotsGunAimsAndHurtsWhatItsRadarSees) {
  const Ref<Gun> gun = Armed(false);
  StartLevel();
  ASSERT_TRUE(RunUntil([&] { return enemy->Health() < 1000.f; }, 3.f));
  EXPECT_TRUE(gun->HasValidTargetInAim());
  // Whole numbers this small are exact in a float: three hits leave 979, and the loss of 21 has
  // remainder 0.
  EXPECT_EQ(std::fmod(1000.f - enemy->Health(), 7.f), 0.f) << "each bullet deals the gun's damage";
}

// The player's robot has no radar to aim with, and a wall keeps the barrel at rest.
TEST_F(AutoAimGunTest, ItNeverFiresWithoutARadarOrThroughAWall) {
  const Ref<Gun> own = Armed(true);
  StartLevel();
  RunSeconds(2.f);
  EXPECT_FALSE(own->HasValidTargetInAim());
  EXPECT_EQ(enemy->Health(), 1000.f);

  // Only the gun goes; its robot stays.
  DestroyNow(own->object());
  const Ref<SceneObject> wall = Put(Vec3(0.f, 1.5f, 3.5f), "{BoxCollider: [6, 4, 0.5]}");
  // Must match the gun's m_LayerObstacle for the wall to count as an obstacle.
  wall->SetLayer(LayerOf("Wall"));
  const Ref<Gun> blocked = Armed(false);
  RunSeconds(2.f);
  EXPECT_FALSE(blocked->HasValidTargetInAim());
  EXPECT_EQ(enemy->Health(), 1000.f);
}

}  // namespace
}  // namespace qz
