#include "game/boosters/booster.h"
#include "game/boosters/booster_manager.h"
#include "game/boosters/booster_vfx.h"
#include "game/robot/robot_fixture.h"

namespace qz {
namespace {

class BoosterTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    Spawn("use: boosters/booster_services");
    robot = Robot("player", true);
  }
  Ref<Booster> Place(std::string_view kind, Vec3 at) {
    const Ref<SceneObject> object = Spawn(fmt::format("use: boosters/{}", kind));
    object->SetPosition(at);
    return object->Get<Booster>();
  }
  static const BoosterConfigSO::Booster& Entry(PvPBoosterType type) {
    return *Content::Load<BoosterConfigSO>("boosters")->GetBooster(type);
  }

  Ref<QZRobot> robot;
};

TEST_F(BoosterTest, TwoAttackBoostersMultiplyAndEachEndsOnItsOwn) {
  const float p = Entry(PvPBoosterType::Atk).boostPercent;
  Place("attack", kZero);
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(robot->AtkMultiplier(), 1.f + p);
  RunSeconds(1.f);
  Place("attack", kZero);
  RunSeconds(0.2f);
  EXPECT_NEAR(robot->AtkMultiplier(), (1.f + p) * (1.f + p), 1e-5f);
  EXPECT_EQ(robot->GetNumOfConsumedBoosters(PvPBoosterType::Atk), 2);
  RunSeconds(Entry(PvPBoosterType::Atk).duration - 1.f);
  EXPECT_NEAR(robot->AtkMultiplier(), 1.f + p, 1e-5f) << "the first has ended";
  RunSeconds(1.2f);
  EXPECT_NEAR(robot->AtkMultiplier(), 1.f, 1e-5f);
}

TEST_F(BoosterTest, AHealBoosterWaitsForARobotThatIsHurtAndHealsIt) {
  const Ref<Booster> heal = Place("heal", kZero);
  RunSeconds(0.2f);
  EXPECT_TRUE(heal->IsAbleToCollect()) << "a robot at full health leaves it";
  EXPECT_TRUE(heal->IsRobotReached(*robot));
  const float full = robot->MaxHealth();
  robot->SetHealth(full * 0.5f);
  heal->CollectItem(robot);
  EXPECT_FALSE(heal->IsAbleToCollect());
  RunSeconds(8.f);
  EXPECT_NEAR(robot->Health(), full * (0.5f + Entry(PvPBoosterType::Hp).boostPercent), full * 0.01f);
}

TEST_F(BoosterTest, ASpeedBoosterSpeedsTheCarAndEndsEvenWhenTheBodyWasRebuilt) {
  const float p = Entry(PvPBoosterType::Speed).boostPercent;
  Place("speed", kZero);
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(robot->MovementSpeedMultiplier(), 1.f + p);
  robot->BuildRobot(false);  // A respawn: the new chassis has no trail.
  RunSeconds(Entry(PvPBoosterType::Speed).duration);
  EXPECT_NEAR(robot->MovementSpeedMultiplier(), 1.f, 1e-5f);
}

TEST_F(BoosterTest, ACollectedBoosterComesBackAfterItsTime) {
  const Ref<Booster> booster = Place("attack", kZero);
  RunSeconds(0.2f);
  ASSERT_FALSE(booster->IsAbleToCollect());
  robot->object()->SetPosition(Vec3(20, 0, 0));
  RunSeconds(9.f);
  EXPECT_FALSE(booster->IsAbleToCollect());
  RunSeconds(1.5f);
  EXPECT_TRUE(booster->IsAbleToCollect());
}

TEST(BoosterConfigTest, TheDescriptionShowsThePercentRoundedToEven) {
  BoosterConfigSO::Booster entry;
  entry.boosterDesc = "+{value}% attack";
  for (const auto& [percent, shown] :
       {std::pair{0.125f, "+12% attack"}, {0.375f, "+38% attack"}, {0.2f, "+20% attack"}}) {
    entry.boostPercent = percent;
    EXPECT_EQ(entry.BoosterDesc(), shown);
  }
}

}  // namespace
}  // namespace qz
