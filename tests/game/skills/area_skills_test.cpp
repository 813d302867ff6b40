/*
 * Casts the area skills in a small fight and checks who is hurt, which statuses land and what
 * state the caster is left in. A test of SkillsInFightTest calls Player to load the skill, build
 * the robots and start the level, then takes the caster from the player and casts. The effects
 * unfold over game time, so checks follow a run of frames or seconds, with health and positions
 * noted beforehand as the baseline. The cooldown text is tested by itself, without a scene.
 */
#include "engine/animation/stepping_legs.h"
#include "game/robot/robot_fixture.h"
#include "game/skills/dash_skill.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/skills/electric_shockwave_skill.h"
#include "game/skills/energy_shield_skill.h"
#include "game/skills/scorpion_bots_skill.h"
#include "game/skills/summons/scorpion_behavior.h"
#include "game/skills/ui/active_skill_button.h"

namespace qz {
namespace {

/// The player's robot with a skill, a teammate beside it and an enemy in front, all within every skill's reach.
class SkillsInFightTest : public RobotTest {
 protected:
  // Fills the loadout slot before the robots are built; the drone tests rely on the same order to
  // give one robot a skill and another none.
  Ref<QZRobot> Player(std::string_view skillName) {
    const Ref<ActiveSkillSO> skill = Content::Load<ActiveSkillSO>(fmt::format("skills/skills/{}", skillName));
    // Three cards are enough for the tests that cast twice, as a cast spends one.
    skill->UpdateNumOfCards(3, false);
    Loadout("skill")->SetValue(skill);
    player = Robot("player", true, kZero, "PlayerPart");
    player->SetTeamId(0);
    // Teammate and enemy start equally far from the player, 4 units, so a teammate left unhurt was
    // spared by its team and not by distance.
    friendly = Robot("bot", false, {-4.f, 0.f, 0.f}, "PlayerPart");
    friendly->SetTeamId(0);
    enemy = Robot("bot2", false, {0.f, 0.f, 4.f}, "EnemyPart");
    enemy->SetTeamId(1);
    StartLevel();
    RunFrames(2);
    return player;
  }

  // The statuses are bit flags in one integer, so several can hold at once. One shared bit is
  // enough for true: a mask of two bits would pass with just one of them set.
  static bool Has(const Ref<QZRobot>& robot, CombatEffectStatuses status) {
    return (robot->CombatEffectStatuses() & static_cast<int>(status)) != 0;
  }

  Ref<QZRobot> player, friendly, enemy;
};

TEST_F(SkillsInFightTest, TheShockwaveDisarmsSlowsAndHurtsEnemiesButNeverTeammates) {
  Player("electric_shockwave");
  const Ref<ActiveSkillCaster> caster = player->ActiveSkillCaster();
  ASSERT_TRUE(caster->IsAbleToPerformSkill());
  const float enemyHealth = enemy->Health(), friendHealth = friendly->Health();
  caster->PerformSkill();
  // Long enough for the wave to land, short enough that its statuses have not yet run out.
  RunSeconds(0.2f);
  EXPECT_TRUE(Has(enemy, CombatEffectStatuses::Disarmed));
  EXPECT_TRUE(Has(enemy, CombatEffectStatuses::Slowed));
  EXPECT_LT(enemy->Health(), enemyHealth);
  EXPECT_FALSE(Has(friendly, CombatEffectStatuses::Disarmed));
  EXPECT_FALSE(Has(friendly, CombatEffectStatuses::Slowed));
  // Exact equality, so even a trace of damage to the teammate fails the test.
  EXPECT_EQ(friendly->Health(), friendHealth);
  EXPECT_EQ(caster->skillState(), SkillState::OnCooldown);
}

TEST_F(SkillsInFightTest, TheShieldKeepsItsRobotUnhurtThenThrowsEnemiesUp) {
  Player("energy_shield");
  const Ref<ActiveSkillCaster> caster = player->ActiveSkillCaster();
  caster->PerformSkill();
  RunFrames(1);
  EXPECT_TRUE(player->IsInvincible());
  // The caster's own active time is already about zero while the robot is still invincible, so the
  // length of the protection cannot be read from it.
  EXPECT_NEAR(caster->remainingActiveTime(), 0.f, 0.05f);
  const float enemyHealth = enemy->Health(), friendHealth = friendly->Health();
  // Past the shield's end, where its blast goes off, but soon enough after it that the enemy is
  // still in the air.
  RunSeconds(3.1f);
  EXPECT_FALSE(player->IsInvincible());
  EXPECT_LT(enemy->Health(), enemyHealth);
  EXPECT_TRUE(Has(enemy, CombatEffectStatuses::Airborne));
  EXPECT_EQ(friendly->Health(), friendHealth);
  EXPECT_FALSE(Has(friendly, CombatEffectStatuses::Airborne));
  EXPECT_FALSE(caster->IsAbleToPerformSkillForAI());
}

TEST_F(SkillsInFightTest, TheDashRamsTheEnemyNotTheTeammateAndGivesBackTheCar) {
  Player("dash");
  const Ref<ActiveSkillDashCaster> caster = player->ActiveSkillCaster().As<ActiveSkillDashCaster>();
  ASSERT_TRUE(caster->IsAbleToPerformSkill());
  const float enemyHealth = enemy->Health(), friendHealth = friendly->Health();
  // Noted before the cast, since the launch moves the robot away from it.
  const Vec3 start = player->GetTargetPoint();
  caster->PerformSkill();
  EXPECT_EQ(caster->targetingRobot(), enemy);
  RunSeconds(0.3f);
  // Launched by velocity: a car without input would stop where it stood.
  EXPECT_GT(Length(player->GetTargetPoint() - start), 1.f);
  RunSeconds(2.f);
  EXPECT_LT(enemy->Health(), enemyHealth);
  EXPECT_EQ(friendly->Health(), friendHealth);
  EXPECT_EQ(caster->skillState(), SkillState::OnCooldown);
  const Ref<CarPhysics> car = player->ChassisInstance()->CarPhysics();
  EXPECT_TRUE(car->CanMove());
  EXPECT_FALSE(car->IsDashing);
  // Collision is switched for the two layers as a whole, not for one pair of robots, so a dash
  // that left it off would let other robots on these layers pass through one another too.
  EXPECT_TRUE(Physics::LayersCollide(LayerOf("PlayerPart"), LayerOf("EnemyPart")));
}

TEST_F(SkillsInFightTest, LeavingMidDashLetsTheRobotsCollideAgain) {
  Player("dash");
  player->ActiveSkillCaster()->PerformSkill();
  RunSeconds(0.2f);
  // Proves that the dash has really switched the collision off; otherwise the last check would
  // pass without anything having been restored.
  ASSERT_FALSE(Physics::LayersCollide(LayerOf("PlayerPart"), LayerOf("EnemyPart")));
  // The robot goes before its dash has ended, so the collision has to be restored by the teardown.
  DestroyNow(player->object());
  RunFrames(2);
  EXPECT_TRUE(Physics::LayersCollide(LayerOf("PlayerPart"), LayerOf("EnemyPart")));
}

TEST_F(SkillsInFightTest, ADeathMidSkillEndsItQuietly) {
  for (const char* skill : {"dash", "energy_shield", "electric_shockwave"}) {
    Player(skill);
    player->ActiveSkillCaster()->PerformSkill();
    RunFrames(3);
    player->SetHealth(0.f);
    // Longer than the 3.1 seconds that see the shield through in the test above, so a leftover
    // timer would have fired by now.
    RunSeconds(4.f);
    EXPECT_NE(player->ActiveSkillCaster()->skillState(), SkillState::Active) << skill;
    // The next round builds robots of the same names in the same places, so these have to go
    // first.
    for (const Ref<QZRobot>& robot : {player, friendly, enemy}) DestroyNow(robot->object());
    RunFrames(2);
  }
}

TEST_F(SkillsInFightTest, ScorpionsLandInARowAndEachBlastHurtsEveryEnemyOnceByItsOwnersHealth) {
  // Five spots 1.5 apart, centred on the forward line: x runs -3, -1.5, 0, 1.5, 3, with z at the
  // distance of 5.
  const auto spots = ActiveSkillScorpionBotsCaster::RowSpots(kZero, kForward, kRight, 5.f, 5);
  ASSERT_EQ(spots.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(spots[i].x, -3.f + 1.5f * i, 1e-5f);
    EXPECT_NEAR(spots[i].z, 5.f, 1e-5f);
  }
  Player("scorpion_bots");
  const Ref<ActiveSkillScorpionBotsCaster> caster = player->ActiveSkillCaster().As<ActiveSkillScorpionBotsCaster>();
  caster->PerformSkill();
  EXPECT_EQ(caster->skillState(), SkillState::OnCooldown);
  RunSeconds(0.6f);
  ASSERT_FALSE(caster->scorpions().empty());
  // One bomb set off between the two robots: the enemy loses its share, the teammate nothing.
  const Ref<ScorpionBehavior> bomb = caster->scorpions().front();
  // About 2.8 units on the ground from where the enemy and the teammate each started, so both are
  // equally exposed to the blast.
  bomb->object()->SetPosition({-2.f, 0.3f, 2.f});
  const float enemyHealth = enemy->Health(), friendHealth = friendly->Health();
  bomb->Explode();
  const auto skill = Content::Load<ActiveSkillScorpionBotsSO>("skills/skills/scorpion_bots");
  // The share is taken from the owner's full health, not the victim's: with 1000 health and 10
  // percent the enemy would lose 100. Unlike the bat drones' burst, no resistance is taken off.
  EXPECT_NEAR(enemyHealth - enemy->Health(), player->MaxHealth() * skill->m_DamagePercent / 100.f, 0.01f);
  EXPECT_EQ(friendly->Health(), friendHealth);
  // The next cast clears the bombs of the last.
  caster->PerformSkill();
  RunFrames(1);
  // Holding a Ref does not keep its object alive: it turns false once the object is destroyed.
  EXPECT_FALSE(bomb);
}

TEST_F(SkillsInFightTest, ScorpionsWalkOnlyWhileAwakeAndRideMovingFloors) {
  Player("scorpion_bots");
  const auto caster = player->ActiveSkillCaster().As<ActiveSkillScorpionBotsCaster>();
  caster->PerformSkill();
  const Ref<ScorpionBehavior> bomb = caster->scorpions().front();
  // The legs are switched off at this point, so the search includes inactive ones.
  const Ref<SteppingLegs> legs = bomb->object()->GetInChildren<SteppingLegs>(Inactive::Include);
  ASSERT_TRUE(legs);
  EXPECT_FALSE(legs->IsEnabled());
  RunSeconds(0.6f);
  EXPECT_TRUE(legs->IsEnabled());
  // A platform slid under it carries it; once off the platform, it stands on its own again.
  const Ref<SceneObject> ground = Spawn("use: stages/terrain/moving_ground");
  ground->SetPosition(WithY(bomb->object()->Position(), -0.2f));
  RunFrames(3);
  // Riding is done by parenting: as a child of the carrier the scorpion moves along with it.
  EXPECT_EQ(bomb->object()->Parent(), ground->FindChild("Carrier"));
  bomb->object()->SetPosition(ground->Position() + Vec3(20.f, 0.5f, 0.f));
  RunFrames(3);
  EXPECT_FALSE(bomb->object()->Parent());
  bomb->Explode();
  // Checked without running a frame: the explosion itself stops the legs.
  EXPECT_FALSE(legs->IsEnabled());
  // Spent, it goes by itself once its blast has faded.
  RunSeconds(3.5f);
  EXPECT_FALSE(bomb);
}

TEST_F(SkillsInFightTest, TheButtonBindsOnceAcrossRespawnsAndCastsOnATap) {
  const Ref<SceneObject> holder = Spawn("use: ui/fight/skill_button");
  const Ref<ActiveSkillButton> button = holder->Get<ActiveSkillButton>();
  int bound = 0;
  // The listener is added before the robots exist, so that the binding made when the player spawns
  // is counted.
  button->onInitializeCompleted.Add(holder.get(), [&bound] { ++bound; });
  Player("electric_shockwave");
  EXPECT_EQ(button->skillCaster(), player->ActiveSkillCaster());
  EXPECT_TRUE(holder->IsActiveSelf());
  // A respawn builds the body again and tells of it; the button keeps its one binding.
  GameEventHandler::Invoke(RobotStatusEventCode::OnModelSpawned, player, player->ChassisInstanceTransform(), false);
  // A second binding on the repeated event would make this 2.
  EXPECT_EQ(bound, 1);
  const int cards = player->ActiveSkillCaster()->GetActiveSkillSO()->GetNumOfCards();
  button->OnPerformSkillButtonClicked();
  // The card is spent within the click itself, before a frame has run; the cast count is read one
  // frame later.
  EXPECT_EQ(player->ActiveSkillCaster()->GetActiveSkillSO()->GetNumOfCards(), cards - 1);
  RunFrames(1);
  EXPECT_EQ(player->ActiveSkillCaster()->totalSkillCastCount(), 1);
}

// Rounded to one decimal, and a decimal of zero is dropped with its point: 0.04 rounds to 0.0 and
// shows as "0s".
TEST(SkillButtonText, TheCooldownShowsAtMostOneDecimal) {
  EXPECT_EQ(FormatRemainingCooldown(1.24f), "1.2s");
  EXPECT_EQ(FormatRemainingCooldown(0.04f), "0s");
  EXPECT_EQ(FormatRemainingCooldown(12.f), "12s");
}

}  // namespace
}  // namespace qz
