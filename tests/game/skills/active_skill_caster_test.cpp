/*
 * Follows a robot's active skill through its states as cards, cooldown and a slow effect allow or
 * block casting. The fixture equips the shockwave, and each test then picks a card count and
 * builds the robot, whose state changes are recorded. Casting is asked for directly, and time is
 * run forward to see the cooldown end. The last test looks skills up in the manager by name.
 */
#include "game/robot/robot_fixture.h"
#include "game/skills/active_skill_manager_so.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/skills/effects/kinds/slow_effect.h"
#include "game/skills/electric_shockwave_skill.h"

namespace qz {
namespace {

/// The player's robot with the shockwave equipped, and a card count chosen by each test.
class ActiveSkillCasterTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    skill = Content::Load<ActiveSkillElectricShockwaveSO>("skills/skills/electric_shockwave");
    manager = Content::Load<ActiveSkillManagerSO>("skills/manager");
    Loadout("skill")->SetValue(skill);
  }

  Ref<ActiveSkillCaster> Player(int cards) {
    // The count is set before the robot is built, so the caster starts out with it. The listener
    // can only be added afterwards, so events raised while building are not recorded.
    skill->UpdateNumOfCards(cards, false);
    const Ref<QZRobot> robot = Robot("player", true);
    caster = robot->ActiveSkillCaster();
    caster->onSkillStateChanged.Add(robot.get(),
                                    [this](ValueDataChanged<SkillState> change) { states.push_back(change.newValue); });
    return caster;
  }

  Ref<ActiveSkillElectricShockwaveSO> skill;
  Ref<ActiveSkillManagerSO> manager;
  Ref<ActiveSkillCaster> caster;
  std::vector<SkillState> states;
};

TEST_F(ActiveSkillCasterTest, ARobotWithoutCardsStartsUnavailableWithoutAnEvent) {
  Player(0);
  EXPECT_EQ(caster->skillState(), SkillState::Unavailable);
  EXPECT_FALSE(caster->IsAbleToPerformSkill());
  RunFrames(3);
  EXPECT_TRUE(states.empty());
}

TEST_F(ActiveSkillCasterTest, ACastSpendsACardCoolsDownAndComesBackReadyAFrameAfterUnavailable) {
  Player(3);
  RunFrames(1);  // Built before its health is set, the robot counts as dead until its first tick.
  ASSERT_EQ(caster->skillState(), SkillState::Ready);
  // Drops the change to Ready made in the first frame, leaving only what the cast causes.
  states.clear();
  std::vector<int> cardChanges;
  caster->onCardQuantityChanged.Add(
      caster.get(), [&](ValueDataChanged<int> change) { cardChanges.push_back(change.newValue - change.oldValue); });
  caster->PerformSkill();
  EXPECT_EQ(caster->totalSkillCastCount(), 1);
  EXPECT_EQ(skill->GetNumOfCards(), 2);
  EXPECT_EQ(cardChanges, std::vector<int>{-1});
  // Long enough for the active phase to end and the cooldown to begin. With the full cooldown run
  // next, the skill passes through Unavailable to Ready.
  RunSeconds(0.2f);
  EXPECT_EQ(caster->skillState(), SkillState::OnCooldown);
  EXPECT_FALSE(caster->IsAbleToPerformSkill());
  RunSeconds(skill->cooldown());
  EXPECT_EQ(states, (std::vector<SkillState>{SkillState::Active, SkillState::OnCooldown, SkillState::Unavailable,
                                             SkillState::Ready}));
}

TEST_F(ActiveSkillCasterTest, TheLastCardUnequipsTheSkillAndLeavesItUnavailable) {
  Player(1);
  // Cast without running a frame first: the card is spent even though the caster has not yet
  // become Ready.
  caster->PerformSkill();
  EXPECT_EQ(skill->GetNumOfCards(), 0);
  EXPECT_FALSE(Loadout("skill")->value());
  // Well past the cooldown, so it is the missing card and no longer the waiting that keeps the
  // skill unavailable.
  RunSeconds(skill->cooldown() + 0.5f);
  EXPECT_EQ(caster->skillState(), SkillState::Unavailable);
  // A cast that finds no card keeps the count at 0.
  caster->PerformSkill();
  EXPECT_EQ(skill->GetNumOfCards(), 0);
}

TEST_F(ActiveSkillCasterTest, ASlowBlocksCastingUntilItEnds) {
  Player(2);
  const Ref<QZRobot> robot = caster->mRobot();
  // No card is spent and no cooldown runs here, so the slow alone takes the skill from the player.
  robot->CombatEffectController()->ApplyEffect(std::make_shared<SlowEffect>(1.f, 0.5f, 0.5f, false, nullptr));
  RunFrames(1);
  EXPECT_EQ(caster->skillState(), SkillState::Unavailable);
  RunSeconds(1.2f);
  EXPECT_EQ(caster->skillState(), SkillState::Ready);
}

TEST_F(ActiveSkillCasterTest, TheCooldownNeverGoesBelowZeroAndTellsOnlyOfChanges) {
  Player(2);
  int changes = 0;
  caster->onRemainingCooldownChanged.Add(caster.get(), [&](ValueDataChanged<float>) { ++changes; });
  caster->SetRemainingCooldown(-1.f);
  EXPECT_EQ(caster->remainingCooldown(), 0.f);
  // -1 is raised to 0, which is already the value, so nothing is announced. Then 0 to 3 and 3 to 0
  // make the two changes counted below.
  EXPECT_EQ(changes, 0);
  caster->SetRemainingCooldown(3.f);
  caster->SetRemainingCooldown(-1.f);
  EXPECT_EQ(caster->remainingCooldown(), 0.f);
  EXPECT_EQ(changes, 2);
}

TEST_F(ActiveSkillCasterTest, TheManagerFindsASkillByItsExactName) {
  EXPECT_EQ(manager->GetSkill(skill->GetDisplayName()), skill);
  std::string lower = skill->GetDisplayName();
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char may hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_FALSE(manager->GetSkill(lower));
  EXPECT_FALSE(manager->GetSkill("No such skill"));
}

}  // namespace
}  // namespace qz
