/*
 * Breaks a robot's armour level by level by lowering its health and raising the damage event by
 * hand, then checks which pieces hang where. The fixture puts the chassis into the loadout before
 * it builds the player, and adds a second robot with its controller off, whose damage must not
 * count. One test lets the health fall past every threshold; the other undoes the first break.
 */
#include "game/robot/body/chassis_destructible.h"
#include "game/ai/ai_bot_controller.h"
#include "game/robot/robot_fixture.h"

namespace qz {
namespace {

/// A Bulwark, whose armour breaks at three quarters, half and a quarter of its health.
class ChassisDestructibleTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    Content::Load<ItemSOVariable>("parts/loadout/chassis")->SetValue(Content::Load<ItemSO>("parts/chassis/bulwark"));
    robot = Robot("player", true);
    // With 1000 health the levels break at 750, 500 and 250.
    robot->SetMaxHealth(1000.f);
    other = Robot("bot", false, Vec3(0.f, 0.f, 30.f));
    other->object()->Get<AIBotController>()->SetEnabled(false);
    RunFrames(2);
  }
  Ref<ChassisDestructible> Breaking() const { return robot->ChassisInstance()->Get<ChassisDestructible>(); }
  Ref<SceneObject> Piece(std::string_view name) const {
    return robot->ChassisInstance()->object()->FindChild(fmt::format("Body/Armour/{}", name));
  }
  static void Damage(const Ref<QZRobot>& victim, float health) {
    // The health goes first, so that whoever hears the event already reads the lowered value.
    victim->SetHealth(health);
    GameEventHandler::Invoke(RobotStatusEventCode::OnRobotDamaged, victim, 1.f, 0.f, Ref<Object>());
  }

  Ref<QZRobot> robot, other;
};

TEST_F(ChassisDestructibleTest, LevelsBreakInOrderAsHealthFallsAndOnlyForItsOwnRobot) {
  ASSERT_TRUE(Breaking());
  const Ref<SceneObject> hull = robot->ChassisInstance()->object()->FindChild("Body/Hull");
  // Held from before the damage: Piece() looks under Body/Armour and would miss a piece that has
  // moved to the robot's object.
  const Ref<SceneObject> nose = Piece("Nose"), fender = Piece("FenderLeft"), last = Piece("FenderRight");
  ASSERT_TRUE(hull && nose && fender && last);

  Damage(robot, 800.f);
  EXPECT_EQ(Breaking()->CurrentLevel(), -1) << "above every threshold";
  EXPECT_TRUE(hull->IsActive());

  Damage(other, 10.f);
  EXPECT_EQ(Breaking()->CurrentLevel(), -1) << "another robot's damage";

  // From 80 % to 40 %: two levels in one go.
  Damage(robot, 400.f);
  // 400 of 1000 is under 750 and 500 but above 250, so levels 0 and 1 break and the index ends at
  // 1.
  EXPECT_EQ(Breaking()->CurrentLevel(), 1);
  EXPECT_FALSE(hull->IsActive());
  EXPECT_TRUE(Piece("Core")->IsActive());
  EXPECT_EQ(nose->Parent(), robot->object()) << "thrown off, loose in the robot";
  EXPECT_EQ(fender->Parent(), robot->object());
  EXPECT_NE(last->Parent(), robot->object()) << "not yet";

  Damage(robot, 0.f);
  EXPECT_EQ(Breaking()->CurrentLevel(), 2);
  EXPECT_EQ(last->Parent(), robot->object());
  RunSeconds(3.5f);
  EXPECT_FALSE(nose) << "gone after three seconds";
}

TEST_F(ChassisDestructibleTest, RevertingPutsTheRemainingPiecesBackAndALevelBeyondTheListIsIgnored) {
  Damage(robot, 600.f);  // The first level only.
  const Ref<SceneObject> plates = Piece("PlatesRight");
  ASSERT_EQ(Breaking()->CurrentLevel(), 0);
  // The levels are numbered 0 to 2, so 7 lies past the list.
  Breaking()->UpdateDestructionLevel(7);
  EXPECT_EQ(Breaking()->CurrentLevel(), 0);
  // No time has run since the break, so the thrown pieces still exist and can be hung back.
  Breaking()->RevertDestructable();
  EXPECT_EQ(Piece("Nose")->Parent()->name(), "Armour") << "back in its place";
  EXPECT_EQ(Piece("Nose")->LocalPosition(), kZero);
  EXPECT_EQ(plates->Parent()->name(), "Armour");
}

}  // namespace
}  // namespace qz
