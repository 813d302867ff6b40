#include "engine/physics/contact.h"
#include "engine/physics/physics_test.h"
#include "game/weapons/melee/gripper_behaviour.h"
#include "game/weapons/melee/smasher_behaviour.h"

namespace qz {
namespace {

class SmasherTest : public PhysicsTest {
 protected:
  /// An arm on its own, facing +Z, whose cycle waits far longer than a test runs.
  template <class T>
  Ref<T> Arm(std::string_view type, std::string_view fields = "") {
    PartBehaviour::DelayRandomRange() = {1000.f, 1000.f};
    const Ref<SceneObject> arm =
        Spawn(fmt::format("components: [{{RigidBody: {{mass: 5, useGravity: false}}}}, BoxCollider, "
                          "{{{}: {{rb: ., attackCycleTime: 1, minForcePower: 20{}}}}}]\n"
                          "children: [{{name: Zone, components: [{{BoxCollider: {{trigger: true}}}}]}}]",
                          type, fields));
    return arm->Get<T>();
  }
  /// A contact closing at `speed` along the arm's forward.
  static Contact Closing(float speed) {
    Contact contact;
    contact.relativeVelocity = -kForward * speed;
    return contact;
  }
};

// Only a strike hits, once a cycle, and only when it closes fast enough; a slow strike still spends the cycle. A
// boost lifts the cycle's limit.
TEST_F(SmasherTest, AStrikeCountsOnceACycleAndOnlyWhenFastEnough) {
  const Ref<SmasherBehaviour> arm = Arm<SmasherBehaviour>("SmasherBehaviour");
  QueryResult result;
  RunSeconds(2.f);
  EXPECT_FALSE(arm->IsAbleToDealDamage(Closing(50.f), result)) << "lifting";
  arm->ChangeMomentumDirection();
  ASSERT_EQ(arm->GetSmashValue(), 1);
  EXPECT_FALSE(arm->IsAbleToDealDamage(Closing(5.f), result)) << "too slow";
  EXPECT_FALSE(arm->IsAbleToDealDamage(Closing(50.f), result)) << "the slow one spent the cycle";
  RunSeconds(1.05f);
  EXPECT_TRUE(arm->IsAbleToDealDamage(Closing(50.f), result));
  EXPECT_EQ(result.damageMultiplier, 1.f);
  arm->BoostSpeedUpFire(0.5f);
  EXPECT_TRUE(arm->IsAbleToDealDamage(Closing(50.f), result)) << "no cycle while boosted";
}

// Boosts add to the arm's own time scale, which the last one to end restores exactly; the strike's torque grows with
// it from the next strike on.
TEST_F(SmasherTest, BoostsStackOnTheArmsClockAndEndExactly) {
  const Ref<SmasherBehaviour> arm = Arm<SmasherBehaviour>("SmasherBehaviour");
  arm->BoostSpeedUpFire(0.25f);
  arm->BoostSpeedUpFire(0.5f);
  EXPECT_NEAR(arm->ObjectTimeScale(), 1.75f, 1e-6f);
  EXPECT_NEAR(arm->GetPercentSpeedUp(), 0.75f, 1e-6f);
  arm->ChangeMomentumDirection();
  EXPECT_NEAR(arm->TorqueValue(), 1500.f * 1.75f, 0.01f);
  arm->BoostSpeedUpStop(0.25f);
  EXPECT_NEAR(arm->ObjectTimeScale(), 1.5f, 1e-6f);
  arm->BoostSpeedUpStop(0.5f);
  EXPECT_EQ(arm->ObjectTimeScale(), 1.f);
  EXPECT_EQ(arm->GetPercentSpeedUp(), 0.f);
  EXPECT_FALSE(arm->IsSpeedUp());
}

// A gripper's boost shortens its rest instead, never below a tenth of a second, and any end ends them all.
TEST_F(SmasherTest, AGrippersBoostShortensItsRest) {
  const Ref<GripperBehaviour> jaws = Arm<GripperBehaviour>("GripperBehaviour", ", validBoxCollider: ./Zone");
  jaws->BoostSpeedUpFire(0.5f);
  EXPECT_NEAR(jaws->AttackCycleTime(), 0.5f, 1e-6f);
  jaws->BoostSpeedUpFire(0.5f);
  EXPECT_NEAR(jaws->AttackCycleTime(), 0.1f, 1e-6f);
  EXPECT_EQ(jaws->GetPercentSpeedUp(), 0.f);
  jaws->BoostSpeedUpStop(0.5f);
  EXPECT_EQ(jaws->AttackCycleTime(), 1.f);
  EXPECT_EQ(jaws->GetStackSpeedUp(), 0);
}

}  // namespace
}  // namespace qz
