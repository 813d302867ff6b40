#include "game/ai/ai_bot_controller.h"
#include "game/robot/robot_fixture.h"
#include "game/weapons/guns/gun_base.h"

namespace qz {
namespace {

/// One gun of the shipped parts, with the rhythm its data promises.
struct GunCase {
  const char* gun;
  const char* chassis;  ///< One with the gun's slot.
  const char* slot;     ///< The loadout that fills the slot.
  float cycle;          ///< Seconds from one volley, or one beam or flame, to the next.
  float hitsPerCycle;   ///< Of the part's damage per hit: bullets of a volley, or ticks of a beam or flame.
  float distance;       ///< From the target, within reach.
};

void PrintTo(const GunCase& each, std::ostream* out) { *out << each.gun; }

class GunRatesTest : public RobotTest, public testing::WithParamInterface<GunCase> {};

// Each gun, alone on the player's robot, fires at a standing enemy. Over six of its rhythms the enemy loses what
// the part's damage per hit and the gun's rhythm promise. A blast hurts each piece of a robot that it reaches: the
// hull, the turret and the gun, so the area guns' data counts three pieces.
TEST_P(GunRatesTest, AGunKillsAtTheRateItsStatsPromise) {
  const GunCase& each = GetParam();
  Spawn("use: weapons/bullet_pool");
  Loadout("chassis")->SetValue(Content::Load<ItemSO>(std::string("parts/chassis/") + each.chassis));
  for (const char* slot : {"upper_1", "upper_2", "front"}) Loadout(slot)->SetValue(nullptr);
  Loadout(each.slot)->SetValue(Content::Load<ItemSO>(std::string("parts/guns/") + each.gun));
  const Ref<QZRobot> player = Robot("player", true);
  const Ref<QZRobot> target = Robot("bot", false, Vec3(0.f, 0.f, each.distance));
  target->object()->Get<AIBotController>()->SetEnabled(false);
  target->SetTeamId(1);
  target->SetDisarmed(true);
  target->SetMaxHealth(1e6f);

  Ref<QZPart> gunPart;
  for (const QZRobot::Part& slot : player->PartInstances()) {
    for (const Ref<QZPart>& part : slot.Parts) {
      if (part && part->object()->Get<GunBase>()) gunPart = part;
    }
  }
  ASSERT_TRUE(gunPart) << "the gun was built";
  // Past the start delay, which restarts the gun, measure from a hit on.
  RunSeconds(PartBehaviour::DelayRandomRange().maxValue() + 0.1f);
  const float before = target->Health();
  ASSERT_TRUE(RunUntil([&] { return target->Health() < before; }, 2.f * each.cycle)) << "the gun hits";
  const float start = target->Health();
  // Six rhythms from just after a hit hold six volleys, and as many ticks of beams and flames.
  RunSeconds(6.f * each.cycle + 0.1f);
  const float dealt = start - target->Health();
  const float promised = gunPart->GetDamage() * each.hitsPerCycle * 6.f;
  EXPECT_NEAR(dealt / promised, 1.f, 0.15f) << "dealt " << dealt << " of " << promised;
}

INSTANTIATE_TEST_SUITE_P(EveryGun, GunRatesTest,
                         testing::Values(GunCase{"pea_shooter", "scrappy", "upper_1", 0.55f, 1, 7},
                                         GunCase{"rattler", "scrappy", "upper_1", 1.1f, 3, 7},
                                         GunCase{"scattergun", "scrappy", "upper_1", 1.3f, 5, 4},
                                         GunCase{"thumper", "scrappy", "upper_1", 2.f, 3, 8},
                                         GunCase{"blowtorch", "dozer", "front", 2.8f, 8, 3.5f},
                                         GunCase{"hornet", "scrappy", "upper_1", 1.7f, 2, 8},
                                         GunCase{"longshot", "scrappy", "upper_1", 2.5f, 1, 12},
                                         GunCase{"sunbeam", "scrappy", "upper_1", 3.f, 8, 8},
                                         GunCase{"chatterbox", "dozer", "front", 1.5f, 8, 7},
                                         GunCase{"starfall", "scrappy", "upper_1", 2.3f, 9, 8}),
                         [](const testing::TestParamInfo<GunCase>& info) { return std::string(info.param.gun); });

}  // namespace
}  // namespace qz
