#include "game/weapons/arsenal_fixture.h"
#include "game/weapons/melee/gripper_behaviour.h"

namespace qz {
namespace {

class GripperTest : public ArsenalTest {
 protected:
  Ref<GripperBehaviour> Jaws() const { return armed->GetInChildren<GripperBehaviour>(); }

  /// Rams the enemy until the jaws hold it, for at most `seconds`.
  bool RamUntilCaught(float seconds) {
    for (float t = 0.f; t < seconds; t += 0.1f) {
      Fight(enemy, 0.1f);
      if (Jaws()->IsGripAnyone()) return true;
    }
    return false;
  }
};

// A robot that another gripper already holds is only bitten: a second hold would never let it go.
TEST_P(GripperTest, ARobotAlreadyHeldIsHitButNotCaughtAgain) {
  RunSeconds(PartBehaviour::DelayRandomRange().maxValue() + 0.1f);
  const float ownMass = BodyOf(armed)->mass();
  FaceOff(enemy);
  enemy->ChassisInstance()->SetIsGripped(true);
  const float before = enemy->Health();
  EXPECT_FALSE(RamUntilCaught(8.f));
  EXPECT_LT(enemy->Health(), before) << "still bitten";
  EXPECT_FALSE(enemy->IsDisarmed());
  EXPECT_EQ(BodyOf(armed)->mass(), ownMass);

  enemy->ChassisInstance()->SetIsGripped(false);
  FaceOff(enemy);
  ASSERT_TRUE(RamUntilCaught(8.f));
  RunSeconds(0.2f);
  EXPECT_TRUE(enemy->IsDisarmed()) << "held";
  EXPECT_TRUE(enemy->ChassisInstance()->IsGripped());
  EXPECT_GT(BodyOf(armed)->mass(), ownMass) << "carries its prey";
  ASSERT_TRUE(RunUntil([&] { return !Jaws()->IsGripAnyone(); }, 4.f)) << "lets go";
  EXPECT_FALSE(enemy->IsDisarmed());
  EXPECT_FALSE(enemy->ChassisInstance()->IsGripped());
  EXPECT_EQ(BodyOf(armed)->mass(), ownMass);
}

// The victim's body is rebuilt while held, as a respawn does: the new body was never held, and the old hold's
// disarm and weight are given back.
TEST_P(GripperTest, AVictimRebuiltWhileHeldIsLetGoWhole) {
  RunSeconds(PartBehaviour::DelayRandomRange().maxValue() + 0.1f);
  const float ownMass = BodyOf(armed)->mass();
  FaceOff(enemy);
  ASSERT_TRUE(RamUntilCaught(8.f));
  RunSeconds(0.2f);
  Equip("scrappy", nullptr);
  enemy->BuildRobot(false);
  ASSERT_TRUE(RunUntil([&] { return !Jaws()->IsGripAnyone(); }, 1.f));
  EXPECT_FALSE(enemy->IsDisarmed());
  EXPECT_FALSE(enemy->ChassisInstance()->IsGripped());
  EXPECT_EQ(BodyOf(armed)->mass(), ownMass);
}

INSTANTIATE_TEST_SUITE_P(Jaws, GripperTest,
                         testing::Values(ArsenalCase{"parts/melee/gripper", "scrappy", "upper_1", 0}), ArsenalCaseName);

}  // namespace
}  // namespace qz
