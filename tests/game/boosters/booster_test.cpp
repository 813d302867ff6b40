/*
 * Runs boosters against a real robot in simulated time: what a boost does and when it ends, when a
 * booster can be taken again, what its words and glows show, and what a spawner offers. A booster
 * is taken either by standing where the robot is while frames run, or by a direct CollectItem call
 * where the test must not depend on contact. Expected strengths and durations come from the
 * booster configuration, so most tests follow a change of its values.
 */
#include <set>

#include "engine/render/mesh.h"
#include "game/analytics/analytics_events.h"
#include "game/boosters/booster.h"
#include "game/boosters/booster_manager.h"
#include "game/boosters/booster_vfx.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"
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
  // The booster is moved before any frame runs, so it can't be taken at its spawn position first.
  Ref<Booster> Place(std::string_view kind, Vec3 at) {
    const Ref<SceneObject> object = Spawn(fmt::format("use: boosters/{}", kind));
    object->SetPosition(at);
    return object->Get<Booster>();
  }
  // Returns a reference into the loaded configuration; the type must have an entry there, as the
  // pointer is dereferenced unchecked.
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
  // With duration d, the first boost starts by 0.2 s and the second between 1.2 s and 1.4 s. This
  // brings the clock to d + 0.4 s, after the first has ended and before the second does; the 1.2 s
  // below pass the second's end too.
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
  // At half health the booster can be taken. The healing is given 8 s to finish and should add
  // boostPercent of the maximum health, within 1 %.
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
  // Rebuilt while the boost is running, so its end has to work on a chassis that never got the
  // boost's effect.
  robot->BuildRobot(false);  // A respawn: the new chassis has no trail.
  RunSeconds(Entry(PvPBoosterType::Speed).duration);
  EXPECT_NEAR(robot->MovementSpeedMultiplier(), 1.f, 1e-5f);
}

// The fire-rate booster taken by the player's robot on a fighting stage is reported with the stage's name; a bot's
// taking it is not.
TEST_F(BoosterTest, AFireRateBoosterTakenByThePlayerIsReportedWithItsStage) {
  Spawn("{name: 'Yard Variant(Clone)', components: [NavSurface: {}, QZFightingStage: {}]}");
  std::vector<std::string> reports;
  GameEventHandler::AddActionEvent(DesignEvent::StageInteraction, robot.get(),
                                   [&](std::string stage, std::string kind) { reports.push_back(stage + " " + kind); });
  // The bot and its booster stand 30 units away from the player, so only the bot can reach that
  // one.
  Robot("bot", false, {0, 0, 30});
  Place("attack_speed", {0, 0, 30});
  RunSeconds(0.2f);
  EXPECT_TRUE(reports.empty());
  Place("attack_speed", kZero);
  RunSeconds(0.2f);
  // The stage object is called "Yard Variant(Clone)"; the report must carry just "Yard".
  EXPECT_EQ(reports, std::vector<std::string>{"Yard Powerup"});
}

TEST_F(BoosterTest, ItsWordsStandUprightOnTheScreenUnderACameraThatLooksStraightDown) {
  // A little beyond the words on either side, as a camera over the fight passes over them.
  for (const float beyond : {0.05f, -0.05f}) {
    SCOPED_TRACE(beyond);
    const Ref<SceneObject> eye = Spawn("{tag: MainCamera, components: [Camera]}");
    eye->SetPosition(Vec3(0.f, 20.f, beyond));
    // Looking along -kUp leaves the up direction open, so kForward is given as the top of the
    // screen.
    eye->SetRotation(LookRotation(-kUp, kForward));
    const Ref<Booster> booster = Place("attack", kZero);
    RunSeconds(0.2f);
    const Ref<SceneObject> words = booster->object()->FindChild("Desc");
    ASSERT_TRUE(words && words->IsActive());
    // A dot product above 0.99 allows a tilt of about 8 degrees.
    EXPECT_GT(Dot(words->Up(), eye->Up()), 0.99f) << "upside down";
    EXPECT_GT(Dot(words->Forward(), eye->Forward()), 0.99f) << "not facing the camera";
    // The camera and booster are removed before the next pass, which spawns another MainCamera and
    // another booster at the same spot.
    RunSeconds(1.f);
    Destroy(booster->object());
    Destroy(eye);
    RunSeconds(0.1f);
  }
}

// Once the final round is over the board comes up over the fight: a boost taken then, or one that ends then, puts no
// words over it, and words already up go.
TEST_F(BoosterTest, NoWordsShowOverTheFightOnceItsFinalRoundIsOver) {
  const Ref<Booster> shown = Place("attack", kZero);
  // Kept 30 units away so that it is still untaken when the round ends; it is moved onto the robot
  // afterwards.
  const Ref<Booster> late = Place("attack_speed", {0, 0, 30});
  RunSeconds(0.2f);
  const Ref<SceneObject> up = shown->object()->FindChild("Desc");
  ASSERT_TRUE(up && up->IsActive());
  GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, nullptr);
  EXPECT_FALSE(up->IsActive()) << "words up as the round ends";
  late->object()->SetPosition(kZero);
  RunSeconds(0.2f);
  EXPECT_GT(robot->GetNumOfConsumedBoosters(PvPBoosterType::AttackSpeed), 0) << "the boost itself is still taken";
  EXPECT_FALSE(late->object()->FindChild("Desc")->IsActive());
  RunSeconds(Entry(PvPBoosterType::AttackSpeed).duration);
  EXPECT_FALSE(late->object()->FindChild("DescDown")->IsActive()) << "the boost's end";
}

TEST_F(BoosterTest, ACollectedBoosterComesBackAfterItsTime) {
  const Ref<Booster> booster = Place("attack", kZero);
  RunSeconds(0.2f);
  ASSERT_FALSE(booster->IsAbleToCollect());
  // Moved away so that the booster isn't taken again the moment it returns. It must still be gone
  // after about 9.2 s and back by about 10.7 s.
  robot->object()->SetPosition(Vec3(20, 0, 0));
  RunSeconds(9.f);
  EXPECT_FALSE(booster->IsAbleToCollect());
  RunSeconds(1.5f);
  EXPECT_TRUE(booster->IsAbleToCollect());
}

TEST_F(BoosterTest, AGroupVanishesTogetherAndReturnsAfterItsLastMembersTime) {
  std::vector<Ref<Booster>> group;
  for (float seconds : {5.f, 8.f, 6.f}) {
    const Ref<SceneObject> object = Spawn(fmt::format(
        "{{use: boosters/attack, set: {{Booster.m_BoosterGroup: A, Booster.m_RegeneratesBoosterGroup: {}}}}}",
        seconds));
    // The members stand at x = 10, 14 and 18, out of the robot's reach, so the direct CollectItem
    // below is the only taking.
    object->SetPosition(Vec3(10.f + 4.f * static_cast<float>(group.size()), 0.f, 0.f));
    group.push_back(object->Get<Booster>());
  }
  RunFrames(2);
  group[0]->CollectItem(robot);
  for (const Ref<Booster>& each : group) EXPECT_FALSE(each->IsAbleToCollect());
  // At 5.8 s the first member's 5 s are over, and at 6.2 s the second's 8 s are not, so the two
  // checks fit only the last member's 6 s.
  RunSeconds(5.8f);
  EXPECT_FALSE(group[1]->IsAbleToCollect());
  RunSeconds(0.4f);
  for (const Ref<Booster>& each : group) EXPECT_TRUE(each->IsAbleToCollect()) << "after 6 s, the last one's time";
}

TEST_F(BoosterTest, ASpawnerOffersItsScriptFirstThenAtRandomAndReusesWhatItMade) {
  const Ref<BoosterSpawner> spawner = Spawn(R"(
components:
  - BoosterSpawner:
      m_ScriptedBooster: [Speed, Hp]
      m_Boosters: {Speed: boosters/speed, Hp: boosters/heal, Atk: boosters/attack}
      m_SpawnPoint: ./Point
      m_SpawnInterval: 0.5
children: [{name: Point, position: [20, 0, 0]}])")
                                          ->Get<BoosterSpawner>();
  ASSERT_TRUE(RunUntil([&] { return spawner->IsHasBooster(); }, 1.f));
  const Ref<Booster> speed = spawner->CurrentBooster();
  EXPECT_EQ(speed->GetBoosterType(), PvPBoosterType::Speed);
  speed->CollectItem(robot);
  ASSERT_TRUE(RunUntil([&] { return spawner->IsHasBooster(); }, 1.f));
  EXPECT_EQ(spawner->CurrentBooster()->GetBoosterType(), PvPBoosterType::Hp);
  // A heal booster is left alone by a robot at full health, so the robot is hurt before taking the
  // second scripted one. The loop does the same each time, since a random offer may be a heal.
  robot->SetHealth(robot->MaxHealth() * 0.5f);
  spawner->CurrentBooster()->CollectItem(robot);
  std::set<PvPBoosterType> seen;
  // The script is used up by now. If the three types were drawn evenly, 12 equal offers in a row
  // would have a chance of 1 in 177147.
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(RunUntil([&] { return spawner->IsHasBooster(); }, 1.f));
    const Ref<Booster> offered = spawner->CurrentBooster();
    seen.insert(offered->GetBoosterType());
    if (offered->GetBoosterType() == PvPBoosterType::Speed) EXPECT_EQ(offered, speed) << "the same object again";
    robot->SetHealth(robot->MaxHealth() * 0.5f);
    offered->EnableBooster();
    offered->CollectItem(robot);
  }
  EXPECT_GE(seen.size(), 2u) << "random types follow the script";
}

TEST_F(BoosterTest, WeaponGlowsAreMadeOnceAndGoWhenTheBotsAreReset) {
  const Ref<QZBoosterVFXManager> vfx = QZBoosterVFXManager::Instance();
  const Ref<QZPart> gun = robot->PartInstances().at(1).Parts.at(0);
  const std::vector<Ref<Mesh>> meshes = gun->object()->GetAllInChildren<Mesh>();
  ASSERT_FALSE(meshes.empty());
  vfx->PlayBoosterSpeedUpAttackWeapon(gun, meshes);
  // The second call repeats the first exactly; the count below must not double.
  vfx->PlayBoosterSpeedUpAttackWeapon(gun, meshes);
  EXPECT_EQ(vfx->GlowCount(gun), static_cast<int>(meshes.size())) << "one glow per mesh, made once";
  GameEventHandler::Invoke(QZPvPEventCode::OnResetBots);
  EXPECT_EQ(vfx->GlowCount(gun), 0);
  vfx->PlaySpeedBooster(nullptr);  // Nothing to show it on: nothing happens.
  vfx->StopSpeedBooster(robot->ChassisInstance());
}

TEST(BoosterConfigTest, TheDescriptionShowsThePercentRoundedToEven) {
  BoosterConfigSO::Booster entry;
  entry.boosterDesc = "+{value}% attack";
  // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and go to the even
  // neighbours, 12 and 38. Rounding halves up would show 13 for the first.
  for (const auto& [percent, shown] :
       {std::pair{0.125f, "+12% attack"}, {0.375f, "+38% attack"}, {0.2f, "+20% attack"}}) {
    entry.boostPercent = percent;
    EXPECT_EQ(entry.BoosterDesc(), shown);
  }
}

}  // namespace
}  // namespace qz
