#include "game/ai/ai_bot_controller.h"
#include "game/boosters/booster.h"
#include "game/robot/robot_fixture.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/skills/effects/kinds/slow_effect.h"
#include "game/skills/effects/kinds/stun_effect.h"

namespace qz {
namespace {

using FightChurnTest = RobotTest;

// Robots die and come back again and again while their bullets fly, boosts run and effects tick. Nothing may fail,
// and once the pools are warm the number of live objects stays put.
TEST_F(FightChurnTest, RobotsDieAndReturnWithBulletsInFlightWithoutLeaks) {
  Spawn("use: weapons/bullet_pool");
  Spawn("use: boosters/booster_services");
  Loadout("upper_2")->SetValue(Content::Load<ItemSO>("parts/guns/hornet"));
  const Ref<QZRobot> blue = Robot("player", true);
  const Ref<QZRobot> red = Robot("bot", false, Vec3(0.f, 0.f, 8.f));
  red->object()->Get<AIBotController>()->SetEnabled(false);
  red->SetTeamId(1);
  const Ref<Booster> speed = Spawn("use: boosters/speed")->Get<Booster>();
  const Ref<Booster> attack = Spawn("use: boosters/attack")->Get<Booster>();
  StartLevel();
  int warm = 0;
  for (int round = 0; round < 200; ++round) {
    RunSeconds(0.35f);
    for (const Ref<QZRobot>& robot : {blue, red}) {
      robot->CombatEffectController()->ApplyEffect(std::make_shared<StunEffect>(0.2f, false, nullptr, true));
      robot->CombatEffectController()->ApplyEffect(std::make_shared<SlowEffect>(2.f, 0.3f, 0.3f, false, nullptr));
    }
    speed->EnableBooster();
    speed->CollectItem(round % 2 ? blue : red);
    attack->EnableBooster();
    attack->CollectItem(round % 2 ? red : blue);
    RunSeconds(0.15f);
    (round % 2 ? blue : red)->SetHealth(0.f);  // A death with bullets on their way.
    RunSeconds(0.1f);
    for (const Ref<QZRobot>& robot : {blue, red}) {
      robot->BuildRobot(false);
      robot->SetMaxHealth(robot->MaxHealth() > 0.f ? robot->MaxHealth() : 1000.f);
    }
    if (round == 40) warm = Object::LiveCount();
  }
  RunSeconds(12.f);  // Every boost and effect ends.
  EXPECT_NEAR(blue->MovementSpeedMultiplier(), 1.f, 1e-3f);
  EXPECT_NEAR(red->AtkMultiplier(), 1.f, 1e-3f);
  EXPECT_LE(Object::LiveCount(), warm + 50) << "from " << warm;
}

}  // namespace
}  // namespace qz
