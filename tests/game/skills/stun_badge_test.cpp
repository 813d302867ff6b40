/*
 * Follows the badge on a robot's health bar that takes the place of the player info during a stun.
 * Effects go in through the robot's effect controller, and the tests read back the badge's state
 * and the info's own active flag while game time runs.
 */
#include "game/match/hud/health/health_bar.h"
#include "game/robot/robot_fixture.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/skills/effects/combat_effect_status_ui.h"
#include "game/skills/effects/kinds/disarm_effect.h"
#include "game/skills/effects/kinds/slow_effect.h"
#include "game/skills/effects/kinds/stun_effect.h"

namespace qz {
namespace {

class StunBadgeTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    robot = Robot("player", true);
    bar = Spawn(R"(
components: [HealthBar, {CombatEffectStatusUI: {m_HealthBar: ., m_PlayerInfoUI: ./Info, m_StunEffectUI: ./Badge}}]
children: [{name: Info}, {name: Badge}])");
    bar->Get<HealthBar>()->SetCompetitor(robot);
    badge = bar->Get<CombatEffectStatusUI>();
  }
  void Apply(CombatEffectPtr effect) { robot->CombatEffectController()->ApplyEffect(std::move(effect)); }
  bool InfoShown() const { return bar->FindChild("Info")->IsActiveSelf(); }

  Ref<QZRobot> robot;
  Ref<SceneObject> bar;
  Ref<CombatEffectStatusUI> badge;
};

TEST_F(StunBadgeTest, AStunShowsTheBadgeInPlaceOfTheNameUntilItEnds) {
  EXPECT_FALSE(badge->IsBadgeShown());
  // The disarm outlasts the whole test, which runs 0.8 + 0.5 + 0.6 = 1.9 s, so the badge also has
  // to go away while a disarm is still on.
  Apply(std::make_shared<DisarmEffect>(2.f, false, nullptr, true));
  EXPECT_FALSE(badge->IsBadgeShown()) << "only stuns and slows";
  Apply(std::make_shared<StunEffect>(1.f, false, nullptr, true));
  EXPECT_TRUE(badge->IsBadgeShown());
  EXPECT_FALSE(InfoShown());
  RunSeconds(0.8f);
  Apply(std::make_shared<StunEffect>(1.f, false, nullptr, true));  // Stacked: the bar starts over.
  // Now 1.3 s in: the first stun alone would have ended at 1.0 s, while the second lasts until 1.8
  // s.
  RunSeconds(0.5f);
  EXPECT_TRUE(badge->IsBadgeShown());
  RunSeconds(0.6f);
  EXPECT_FALSE(badge->IsBadgeShown());
  EXPECT_TRUE(InfoShown());
}

TEST_F(StunBadgeTest, TheEndOfEitherOfASlowAndAStunHidesTheBadge) {
  Apply(std::make_shared<SlowEffect>(3.f, 0.3f, 0.3f, false, nullptr));
  Apply(std::make_shared<StunEffect>(0.5f, false, nullptr, true));
  // The stun ended at 0.5 s and the slow has 2.4 s left, so the badge hides although the slowed
  // bit is still set.
  RunSeconds(0.6f);
  EXPECT_FALSE(badge->IsBadgeShown());
  EXPECT_TRUE(robot->CombatEffectStatuses() & static_cast<int>(CombatEffectStatuses::Slowed));
}

TEST_F(StunBadgeTest, AHiddenBarShowsNothing) {
  bar->SetActive(false);
  Apply(std::make_shared<StunEffect>(1.f, false, nullptr, true));
  // No time has passed, so the stun is still on; showing the bar again does not catch up on an
  // effect applied while it was hidden.
  bar->SetActive(true);
  EXPECT_FALSE(badge->IsBadgeShown());
}

}  // namespace
}  // namespace qz
