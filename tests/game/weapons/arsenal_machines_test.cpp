#include <iostream>
#include <map>

#include "engine/physics/rigid_body.h"
#include "game/ai/ai_bot_controller.h"
#include "game/items/parts/qz_part_so.h"
#include "game/items/rarity_type.h"
#include "game/robot/robot_fixture.h"
#include "game/weapons/arsenal_machines_cases.h"

namespace qz {
namespace {

/// Mounts a weapon of the shipped content on the player's robot and puts robots in its way: an enemy that cannot
/// fight back, and a teammate.
class ArsenalMachinesTest : public RobotTest, public ::testing::WithParamInterface<MachineCase> {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    Spawn("use: weapons/bullet_pool");
    Spawn("components: [QZSoundUtility]");  // Knows whether a fight is running.
  }

  void Arm(const MachineCase& weapon) {
    Loadout("upper_1")->SetValue(nullptr);
    Loadout("upper_2")->SetValue(nullptr);
    Content::Load<ItemSOVariable>("parts/loadout/chassis")
        ->SetValue(Content::Load<ItemSO>("parts/chassis/" + weapon.chassis));
    Loadout(weapon.slot)->SetValue(Content::Load<ItemSO>("parts/" + weapon.part));
    owner = Robot("player", true);
    enemy = Robot("bot", false, kFar);
    enemy->object()->Get<AIBotController>()->SetEnabled(false);
    enemy->SetTeamId(1);
    enemy->SetDisarmed(true);  // It carries the same weapon; only the owner's fights.
    mate = Robot("bot2", false, kFar * 2.f, "PlayerPart");
    mate->object()->Get<AIBotController>()->SetEnabled(false);
    mate->SetDisarmed(true);
    for (const Ref<QZRobot>& robot : {owner, enemy, mate}) robot->SetMaxHealth(1e6f);
    StartLevel();
  }

  /// Faces the owner's start, as the owner faces +Z from it.
  static void Place(const Ref<QZRobot>& robot, Vec3 at, float heading = 180.f) {
    const Ref<RigidBody> body = robot->ChassisInstance()->RobotBaseBody();
    body->SetPosition(at);
    body->SetRotation(AngleAxis(heading, kUp));
    body->SetVelocity(kZero);
  }

  /// Health lost by `victim` over a while with it at `at`.
  float Loss(const Ref<QZRobot>& victim, Vec3 at, float seconds) {
    Place(victim, at);
    const float before = victim->Health();
    RunSeconds(seconds);
    return before - victim->Health();
  }

  static constexpr Vec3 kFar{40.f, 0.f, 40.f};
  Ref<QZRobot> owner, enemy, mate;
};

// Damage a second at level 1 of each weapon, by rarity. Once every row has told its own, none of a rarity may deal
// more than three times another's.
void RecordRate(const MachineCase& weapon, float rate) {
  static std::map<RarityType, std::vector<std::pair<std::string, float>>> rates;
  static size_t told = 0;
  rates[Content::Load<QZPartSO>("parts/" + weapon.part)->GetRarityType()].emplace_back(weapon.part, rate);
  std::cout << weapon.part << ": " << rate << " damage a second\n";
  if (++told != MachineArsenalCases().size()) return;
  for (const auto& [rarity, each] : rates) {
    for (const auto& [a, rateA] : each) {
      for (const auto& [b, rateB] : each) EXPECT_LE(rateA, 3.f * rateB) << a << " against " << b;
    }
  }
}

TEST_P(ArsenalMachinesTest, HurtsEnemiesSparesItsSideHoldsFireDisarmedAndFightsAgainAfterARespawn) {
  const MachineCase& weapon = GetParam();
  Arm(weapon);
  const float hurt = Loss(enemy, weapon.enemyAt, weapon.seconds);
  EXPECT_GT(hurt, 0.f) << weapon.part << " hurts an enemy";
  RecordRate(weapon, hurt / weapon.seconds);

  Place(enemy, kFar);
  EXPECT_EQ(Loss(mate, weapon.enemyAt, weapon.seconds), 0.f) << weapon.part << " spares the team";
  Place(mate, kFar * 2.f);
  EXPECT_EQ(owner->Health(), owner->MaxHealth()) << weapon.part << " spares its owner";

  owner->SetDisarmed(true);
  RunSeconds(2.f);  // What was under way when the switch came ends.
  EXPECT_EQ(Loss(enemy, weapon.enemyAt, weapon.seconds), 0.f) << weapon.part << " holds fire while disarmed";
  owner->SetDisarmed(false);

  owner->SetHealth(0.f);
  RunSeconds(0.5f);
  owner->BuildRobot(false);
  owner->SetMaxHealth(1e6f);
  Place(owner, kZero, 0.f);
  RunFrames(2);
  EXPECT_GT(Loss(enemy, weapon.enemyAt, weapon.seconds), 0.f) << weapon.part << " fights again after a respawn";
}

INSTANTIATE_TEST_SUITE_P(Machines, ArsenalMachinesTest, ::testing::ValuesIn(MachineArsenalCases()),
                         [](const ::testing::TestParamInfo<MachineCase>& info) {
                           std::string name = info.param.part.substr(info.param.part.find('/') + 1);
                           std::erase(name, '_');
                           return name;
                         });

}  // namespace
}  // namespace qz
