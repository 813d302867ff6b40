#include "engine/physics/joints.h"
#include "game/boosters/booster.h"
#include "game/weapons/arsenal_fixture.h"

namespace qz {

// The weapon's robot drives at a teammate, then at an enemy; disarmed, it drives at the enemy again; then it dies,
// comes back and fights once more. Only the enemy is ever hurt, and not while the weapon is disarmed.
TEST_P(ArsenalTest, HurtsOnlyEnemiesHoldsFireWhileDisarmedAndFightsAgainAfterARespawn) {
  const ArsenalCase& each = GetParam();
  ASSERT_TRUE(weapon) << each.weapon;
  const float own = armed->Health();
  // Past the start delay of every weapon.
  RunSeconds(PartBehaviour::DelayRandomRange().maxValue() + 0.1f);

  FaceOff(teammate);
  EXPECT_EQ(Fight(teammate, 6.f), 0.f) << "a teammate is spared";

  FaceOff(enemy);
  constexpr float kWindow = 12.f;
  const float dealt = Fight(enemy, kWindow);
  EXPECT_GT(dealt, 0.f) << "the enemy is hurt";
  if (each.balanced) {
    const float reference = ReferenceDamagePerSecond(weapon->GetRarityType());
    const float perSecond = dealt / kWindow;
    RecordProperty("damage_per_second", std::to_string(perSecond));
    EXPECT_LE(perSecond, reference * std::sqrt(3.f)) << "too strong for its rarity";
    EXPECT_GE(perSecond, reference / std::sqrt(3.f)) << "too weak for its rarity";
  }
  EXPECT_EQ(armed->Health(), own) << "its owner is spared";

  armed->SetDisarmed(true);
  RunSeconds(1.5f);  // What was already on its way lands.
  FaceOff(enemy);
  EXPECT_EQ(Fight(enemy, 6.f), 0.f) << "a disarmed weapon holds fire";
  armed->SetDisarmed(false);

  Respawn();
  RunSeconds(PartBehaviour::DelayRandomRange().maxValue() + 0.1f);
  FaceOff(enemy);
  EXPECT_GT(Fight(enemy, 8.f), 0.f) << "the weapon fights again after a respawn";
  EXPECT_EQ(teammate->Health(), teammate->MaxHealth());
}

// A giant booster grows the armed robot in the middle of a fight; its weapon's jointed pieces stay on their pivots
// while they strike, spin and grip.
TEST_P(ArsenalTest, JointsHoldTogetherOnAGiantRobot) {
  Spawn("use: boosters/booster_services");
  const Ref<Booster> giant = Spawn("use: boosters/giant")->Get<Booster>();
  RunSeconds(PartBehaviour::DelayRandomRange().maxValue() + 0.1f);
  FaceOff(enemy);
  Fight(enemy, 2.f);
  giant->EnableBooster();
  giant->CollectItem(armed);
  float worst = 0.f;
  for (int i = 0; i < 40; ++i) {
    Fight(enemy, 0.2f);
    for (const Ref<Joint>& joint : armed->GetAllInChildren<Joint>()) {
      if (!joint->connectedBody()) continue;
      const Vec3 own = joint->object()->PointToWorld(joint->anchor());
      const Vec3 other = joint->connectedBody()->object()->PointToWorld(joint->connectedAnchor());
      // A slider may travel its limit.
      const Ref<ConfigurableJoint> slider = joint.As<ConfigurableJoint>();
      worst = std::max(worst, Distance(own, other) - (slider ? slider->linearLimit : 0.f));
    }
  }
  EXPECT_GT(armed->SizeMultiplier, 1.f) << "the robot grew";
  EXPECT_LT(worst, 0.3f) << "a joint came apart";
}

}  // namespace qz
