#include "game/ai/ai_bot_controller.h"
#include "game/robot/robot_fixture.h"
#include "game/weapons/guns/gun_base.h"
#include "game/weapons/turret/ball_projectile_behavior.h"

namespace qz {
namespace {

/// Shells thrown by the player's first gun, standing in for a turret, at an enemy that never fights back.
class TurretShellsTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    thrower = Robot("player", true);
    enemy = Robot("bot", false, Vec3(0.f, 0.f, 5.f), "EnemyPart");
    enemy->object()->Get<AIBotController>()->SetEnabled(false);
    enemy->SetTeamId(1);
    enemy->SetMaxHealth(1e6f);
    enemy->SetHealth(1e6f);
  }
  Ref<SceneObject> Throw(std::string_view shell) {
    const Ref<SceneObject> thrown = Spawn(fmt::format("use: weapons/projectiles/{}\nposition: [0, 2.5, 1]", shell));
    thrown->SetLayer(thrower->RobotLayer());
    thrown->GetInChildren<TurretProjectileBehaviorBase>()->Fire(
        thrower->object()->GetInChildren<GunBase>(Inactive::Include), enemy->ChassisInstanceTransform()->Position(),
        2.f, 0.3f);
    return thrown;
  }
  float Lost() const { return enemy->MaxHealth() - enemy->Health(); }

  Ref<QZRobot> thrower, enemy;
};

// The spent ball drops where it burst and lies there for the rest of its five seconds, setting nothing off again.
TEST_F(TurretShellsTest, ASpentBallLiesWhereItBurstUntilItsLifetimeEnds) {
  const Ref<SceneObject> ball = Throw("ball");
  ASSERT_TRUE(RunUntil([&] { return Lost() > 0.f; }, 1.f));
  RunFrames(1);
  const float once = Lost();
  ASSERT_TRUE(ball);
  EXPECT_FALSE(ball->Get<BallProjectileBehavior>());
  RunSeconds(0.5f);
  const Vec3 where = ball->Position();
  EXPECT_LT(where.y, 0.5f) << "on the floor";
  RunSeconds(2.f);
  EXPECT_EQ(Lost(), once);
  ASSERT_TRUE(ball);
  EXPECT_LT(Distance(ball->Position(), where), 1e-4f);
  EXPECT_TRUE(RunUntil([&] { return !ball; }, 3.f)) << "gone five seconds after it was made";
}

TEST_F(TurretShellsTest, ANukeIsGoneInTheFrameOfItsBlast) {
  const Ref<SceneObject> nuke = Throw("nuke");
  ASSERT_TRUE(RunUntil([&] { return Lost() > 0.f; }, 1.f));
  RunFrames(1);
  EXPECT_FALSE(nuke);
}

}  // namespace
}  // namespace qz
