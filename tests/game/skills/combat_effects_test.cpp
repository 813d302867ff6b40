/*
 * Applies combat effects to a dummy robot and checks how they stack, block one another, run out
 * and undo what they did. The controller passes an effect on to the dummy, which keeps the values
 * set on it and writes its hooks to a string, while the controller's own events go to the trace.
 * Comparing these strings checks order and number at once. TakeTrace hands over the trace and
 * empties it, so a later comparison sees just what came after.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/foundation/foundation_test.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/skills/effects/kinds/airborne_effect.h"
#include "game/skills/effects/kinds/disarm_effect.h"
#include "game/skills/effects/kinds/invincible_effect.h"
#include "game/skills/effects/kinds/slow_effect.h"
#include "game/skills/effects/kinds/stun_effect.h"

namespace qz {

/// A stand-in robot that counts what the effects do to it.
class EffectDummy : public Component, public ICombatEntity {
 public:
  std::string CombatName() const override { return object()->name(); }
  void SetCombatName(std::string) override {}
  // Health and the damage multipliers are fixed and their setters do nothing, as no effect tested
  // here is judged by them.
  float CombatMaxHealth() const override { return 100.f; }
  void SetCombatMaxHealth(float) override {}
  float CombatHealth() const override { return 100.f; }
  void SetCombatHealth(float) override {}
  float DamageMultiplier() const override { return 1.f; }
  void SetDamageMultiplier(float) override {}
  float DamageTakenMultiplier() const override { return 1.f; }
  void SetDamageTakenMultiplier(float) override {}
  // Kept for real, because a slow works on the value it finds here: two of them have to see each
  // other's result.
  float MovementSpeedMultiplier() const override { return movement; }
  void SetMovementSpeedMultiplier(float value) override { movement = value; }
  float RotationSpeedMultiplier() const override { return rotation; }
  void SetRotationSpeedMultiplier(float value) override { rotation = value; }
  bool IsStunned() const override { return stunned; }
  void SetStunned(bool value) override { stunned = value; }
  bool IsDisarmed() const override { return disarmed; }
  void SetDisarmed(bool value) override { disarmed = value; }
  bool IsInvincible() const override { return invincible; }
  void SetInvincible(bool value) override { invincible = value; }
  // A knock-up pushes this body, so the dummy's template needs a RigidBody beside it.
  Ref<RigidBody> CombatRigidBody() const override { return object()->Get<RigidBody>(); }
  // The hooks append in the order they are called, so a repeated, missing or misplaced call
  // changes the string.
  void OnSlowApplied() override { hooks += "slow+ "; }
  void OnSlowRemoved() override { hooks += "slow- "; }
  void OnStunApplied() override { hooks += "stun+ "; }
  void OnStunRemoved() override { hooks += "stun- "; }
  void OnDisarmApplied() override { hooks += "disarm+ "; }
  void OnDisarmRemoved() override { hooks += "disarm- "; }
  void OnInvincibleApplied() override { hooks += "invincible+ "; }
  void OnInvincibleRemoved() override { hooks += "invincible- "; }
  void OnAirborneApplied() override { hooks += "air+ "; }
  void OnAirborneRemoved() override { hooks += "air- "; }

  // A multiplier of 1 is the unhindered state, to which the slows must return.
  float movement = 1.f, rotation = 1.f;
  bool stunned = false, disarmed = false, invincible = false;
  std::string hooks;

 private:
  ENGINE_TYPE(EffectDummy, Component);
};

ENGINE_DESCRIBE(EffectDummy) {}

namespace {

class CombatEffectsTest : public FoundationTest {
 protected:
  // Listens to the controller before a test applies its first effect: an effect reports to the
  // listeners present when it was applied, so adding them later would miss events.
  void SetUp() override {
    FoundationTest::SetUp();
    robot = Spawn(R"(
name: Dummy
components: [EffectDummy, RigidBody, CombatEffectController]
children: [{name: Hull, components: [{Mesh: {model: parts/chassis/bulwark/hull}}]}])");
    dummy = robot->Get<EffectDummy>();
    controller = robot->Get<CombatEffectController>();
    controller->onEffectApplied.Add(this, [this](const CombatEffectPtr& e) { trace += "applied:" + e->name() + " "; });
    controller->onEffectStacked.Add(this, [this](const CombatEffectPtr& e) { trace += "stacked:" + e->name() + " "; });
    controller->onEffectRemoved.Add(this, [this](const CombatEffectPtr& e) { trace += "removed:" + e->name() + " "; });
  }
  // Makes a new object at each call, so a merge cannot come from passing the same pointer twice.
  static std::shared_ptr<StunEffect> Stun(float seconds) {
    return std::make_shared<StunEffect>(seconds, false, nullptr, true);
  }
  int Statuses() const { return static_cast<int>(controller->combatEffectStatuses()); }

  Ref<SceneObject> robot;
  Ref<EffectDummy> dummy;
  Ref<CombatEffectController> controller;
};

TEST_F(CombatEffectsTest, AStackableEffectMergesIntoTheActiveOneAndNeverShortensIt) {
  controller->ApplyEffect(Stun(0.5f));
  controller->ApplyEffect(Stun(2.f));
  ASSERT_EQ(controller->activeEffects().size(), 1u);
  // The longer time wins and the two are not added up: 0.5 and 2 give 2, not 2.5, and a further
  // 0.3 changes nothing.
  EXPECT_FLOAT_EQ(controller->activeEffects()[0]->remainingDuration(), 2.f);
  controller->ApplyEffect(Stun(0.3f));
  EXPECT_FLOAT_EQ(controller->activeEffects()[0]->remainingDuration(), 2.f);
  // Stacking is reported even when it does not lengthen the effect, as with the last stun.
  EXPECT_EQ(TakeTrace(), "applied:StunEffect stacked:StunEffect stacked:StunEffect ");
  EXPECT_TRUE(dummy->stunned);
  EXPECT_EQ(Statuses(), 2);
}

TEST_F(CombatEffectsTest, OverlappingSlowsMultiplyAndEndInAnyOrder) {
  auto first = std::make_shared<SlowEffect>(3.f, 0.5f, 0.2f, false, nullptr);
  auto second = std::make_shared<SlowEffect>(3.f, 0.5f, 0.2f, false, nullptr);
  controller->ApplyEffect(first);
  controller->ApplyEffect(second);
  EXPECT_EQ(controller->activeEffects().size(), 2u);
  // Both slows stay active, each halving the speed: 1 x 0.5 x 0.5 = 0.25.
  EXPECT_FLOAT_EQ(dummy->movement, 0.25f);
  // 10 is 8 + 2, where 2 is the bit that a stun alone reports.
  EXPECT_EQ(Statuses(), 10) << "a slow also reports the stunned bit";
  controller->RemoveEffect(first);
  // The first slow undoes its own factor, 0.25 back to 0.5. Putting back the speed it had found,
  // 1, would cancel the second slow while it still runs.
  EXPECT_FLOAT_EQ(dummy->movement, 0.5f);
  controller->RemoveEffect(second);
  EXPECT_FLOAT_EQ(dummy->movement, 1.f);
  EXPECT_FLOAT_EQ(dummy->rotation, 1.f);
  EXPECT_EQ(Statuses(), 0);
}

TEST_F(CombatEffectsTest, InvincibilityEndsAndRefusesWhatItBlocksButNotAKnockUp) {
  controller->ApplyEffect(Stun(3.f));
  controller->ApplyEffect(std::make_shared<DisarmEffect>(3.f, false, nullptr, true));
  controller->ApplyEffect(std::make_shared<AirborneEffect>(3.f, true, Vec3(0, 5, 0), ForceMode::VelocityChange, Vec3(0),
                                                           ForceMode::VelocityChange, false, nullptr));
  // Drops the three "applied" entries of the set-up.
  TakeTrace();
  controller->ApplyEffect(std::make_shared<InvincibleEffect>(3.f, false, nullptr, true));
  // The new effect is reported before those it ends, and these go latest first: the stun was
  // applied before the disarm but leaves after it. The knock-up is not among them.
  EXPECT_EQ(TakeTrace(), "applied:InvincibleEffect removed:DisarmEffect removed:StunEffect ");
  EXPECT_FALSE(dummy->stunned);
  EXPECT_FALSE(dummy->disarmed);
  EXPECT_TRUE(dummy->invincible);
  controller->ApplyEffect(Stun(1.f));
  controller->ApplyEffect(std::make_shared<SlowEffect>(1.f, 0.5f, 0.5f, false, nullptr));
  EXPECT_EQ(TakeTrace(), "") << "refused while invincible";
  controller->ApplyEffect(std::make_shared<AirborneEffect>(1.f, false, Vec3(0, 5, 0), ForceMode::VelocityChange,
                                                           Vec3(0), ForceMode::VelocityChange, false, nullptr));
  EXPECT_EQ(TakeTrace(), "applied:AirborneEffect ") << "a knock-up does not stack but runs beside the first";
  // Just the invincible and airborne bits remain; the stun's 2 is gone and the refused slow added
  // nothing.
  EXPECT_EQ(Statuses(), 4 | 32);
}

TEST_F(CombatEffectsTest, EffectsCountDownAndLeaveWhenTheirTimeIsUp) {
  controller->ApplyEffect(std::make_shared<DisarmEffect>(0.f, false, nullptr, false));
  // An effect with no duration is still applied in full and is not dropped on the spot.
  EXPECT_EQ(TakeTrace(), "applied:DisarmEffect ");
  controller->ApplyEffect(Stun(0.5f));
  RunFrames(1);
  EXPECT_EQ(TakeTrace(), "applied:StunEffect removed:DisarmEffect ") << "duration 0 leaves on the next tick";
  RunSeconds(0.6f);
  EXPECT_EQ(TakeTrace(), "removed:StunEffect ");
  EXPECT_TRUE(controller->activeEffects().empty());
  // Both effects told the dummy of their start and end exactly once, in the order in which they
  // ran out.
  EXPECT_EQ(dummy->hooks, "disarm+ stun+ disarm- stun- ");
}

TEST_F(CombatEffectsTest, ALaterListenerOfTheControllerHearsNothingOfEarlierEffects) {
  auto stun = Stun(1.f);
  // Applied before the listeners below are added, so its later stacking and removal are not
  // reported to them.
  controller->ApplyEffect(stun);
  std::string late;
  controller->onEffectRemoved.Add(this, [&late](const CombatEffectPtr&) { late += "removed "; });
  controller->onEffectStacked.Add(this, [&late](const CombatEffectPtr&) { late += "stacked "; });
  // Merges into the running stun, so it brings no new effect that would know the late listeners.
  controller->ApplyEffect(Stun(2.f));
  controller->RemoveEffect(stun);
  EXPECT_EQ(late, "");
  // The old stun is gone, so this one starts afresh and knows them; its removal is the one they
  // hear.
  controller->ApplyEffect(Stun(1.f));
  controller->RemoveEffectByType<StunEffect>();
  EXPECT_EQ(late, "removed ");
}

TEST_F(CombatEffectsTest, AKnockUpPushesOnceAndStopsTheRobotBalancingForItsTime) {
  const Ref<RigidBody> body = robot->Get<RigidBody>();
  // A sideways speed for the knock-up to wipe out: x is back to about 0 afterwards.
  body->SetVelocity(Vec3(3, 0, 0));
  controller->ApplyEffect(std::make_shared<AirborneEffect>(0.5f, true, Vec3(0, 8, 0), ForceMode::VelocityChange,
                                                           Vec3(0), ForceMode::VelocityChange, false, nullptr));
  RunFrames(2);
  EXPECT_NEAR(body->Velocity().x, 0.f, 0.01f);
  // Somewhat below the push of 8, leaving room for what the body loses in two frames.
  EXPECT_GT(body->Velocity().y, 5.f);
  RunSeconds(0.6f);
  // One start and one end, the end coming within 0.6 seconds for an effect of 0.5.
  EXPECT_EQ(dummy->hooks, "air+ air- ");
}

}  // namespace
}  // namespace qz
