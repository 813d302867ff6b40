/*
 * Casts the skills that summon drones and checks whom the drones hurt, when the cooldown starts
 * and that no summon stays in the fight after its time. Cast sets up the fight, casts and returns
 * the caster, through which a test reaches the drones. Watch and UntilEnemyHurtBy tell damage
 * apart by the type of attacker, and Live counts the summons in the scenes. Spent bat drones are
 * destroyed, whereas called drones return inactive to a pool, so the two kinds are checked
 * differently at the end.
 */
#include "engine/scene/scene.h"
#include "game/robot/robot_fixture.h"
#include "game/skills/bat_drones_skill.h"
#include "game/skills/call_drone_skill.h"
#include "game/skills/summons/bat_drone_behavior.h"
#include "game/skills/summons/drone_behavior.h"
#include "game/skills/summons/lazer_beam_behavior.h"
#include "game/skills/summons/missile_drone_behavior.h"

namespace qz {
namespace {

/// The player's robot with a drone skill, a teammate beside it and an enemy ahead, on the shipped templates.
class DroneSkillsTest : public RobotTest {
 protected:
  // Returns the caster as the type a test needs; the base type does for loops over several skills.
  // The skill has already been cast on return, so its time is running. Pass an `enemyAt` far away,
  // such as 40 units, for a cast that finds no target.
  template <class T = ActiveSkillCaster>
  Ref<T> Cast(std::string_view skillName, Vec3 enemyAt = {0.f, 0.f, 5.f}) {
    const Ref<ActiveSkillSO> skill = Content::Load<ActiveSkillSO>(fmt::format("skills/skills/{}", skillName));
    skill->UpdateNumOfCards(3, false);
    // Computer robots carry no skill: only the player's drones fly.
    Loadout("skill")->SetValue(nullptr);
    friendly = Robot("bot", false, {-3.f, 0.f, 2.f}, "PlayerPart");
    friendly->SetTeamId(1);
    enemy = Robot("bot2", false, enemyAt, "EnemyPart", 180.f);
    enemy->SetTeamId(0);
    // Filled between building the bots and building the player, so the skill goes to the player
    // alone.
    Loadout("skill")->SetValue(skill);
    player = Robot("player", true, kZero, "PlayerPart");
    player->SetTeamId(1);
    StartLevel();
    RunFrames(2);
    const Ref<T> caster = player->ActiveSkillCaster().As<T>();
    // EXPECT rather than ASSERT, since googletest's ASSERT macros need a function that returns
    // void.
    EXPECT_TRUE(caster->IsAbleToPerformSkill());
    caster->PerformSkill();
    // The card is spent from the loaded asset itself, so a test that loops over casts has to set
    // the number again each round, as is done above.
    EXPECT_EQ(skill->GetNumOfCards(), 2);
    return caster;
  }

  /// The damage that `victim` takes from now on from attackers of type `T`, whoever else shoots in the fight.
  template <class T>
  std::shared_ptr<float> Watch(const Ref<QZRobot>& victim) {
    // Shared with the listeners, which may outlive the caller's use of the sum.
    auto total = std::make_shared<float>(0.f);
    // One owner for the listeners, made on first use; LeaveMatch leaves it in place for the next
    // round.
    if (!watcher) watcher = Spawn("name: Watcher");
    // Listens to the parts that exist now. A body built later has new parts, so it would need a
    // new watch.
    for (const Ref<QZPart>& part : victim->object()->GetAllInChildren<QZPart>(Inactive::Include)) {
      part->OnPartReceiveDamage.Add(watcher.get(), [total](const QZPart::PartDamagedEventData& hit) {
        // Hits without an attacker are passed over, as are those from attackers of another type.
        if (hit.attacker && hit.attacker->IsA(TypeOf<T>())) *total += hit.damageTaken;
      });
    }
    return total;
  }

  /// Runs until the enemy has taken damage from a `T`, for at most `seconds`.
  template <class T>
  bool UntilEnemyHurtBy(float seconds) {
    // Starts a watch of its own, so damage taken before the call does not count.
    const auto taken = Watch<T>(enemy);
    // Stops up to a tenth of a second after the hit, so a test can still look at the skill while
    // it runs.
    for (float t = 0.f; t < seconds && *taken <= 0.f; t += 0.1f) RunSeconds(0.1f);
    return *taken > 0.f;
  }

  template <class T>
  static int Live() {
    // Inactive objects count too, so drones waiting in the pool are included.
    return static_cast<int>(FindAllInScenes<T>(Inactive::Include).size());
  }

  void LeaveMatch() {
    for (const Ref<QZRobot>& robot : {player, friendly, enemy}) {
      // Skips a robot that is already gone, whose Ref is empty.
      if (robot) Destroy(robot->object());
    }
    // Lets the destruction and the clean-up that follows take place before the next round or the
    // count of leftovers.
    RunFrames(3);
  }

  Ref<QZRobot> player, friendly, enemy;
  Ref<SceneObject> watcher;
};

TEST_F(DroneSkillsTest, BatDronesShootTheEnemyNotTheTeammateThenBurstOnIt) {
  const auto caster = Cast<ActiveSkillScorpionBotBatDroneCaster>("bat_drones");
  ASSERT_EQ(caster->drones().size(), 3u);
  EXPECT_EQ(caster->skillState(), SkillState::Active);
  // The watches are set before the first shot, so the zero at the end covers the whole attack.
  const auto friendBolts = Watch<LazerBeamBehavior>(friendly), friendBursts = Watch<BatDroneBehavior>(friendly);
  const auto enemyBursts = Watch<BatDroneBehavior>(enemy);
  ASSERT_TRUE(UntilEnemyHurtBy<LazerBeamBehavior>(4.f));
  for (const auto& drone : caster->drones()) EXPECT_EQ(drone->Target(), enemy);
  // Still within their eight seconds of life: the skill is running, not cooling.
  EXPECT_EQ(caster->skillState(), SkillState::Active);
  // Past the eight seconds of life, counted from the cast, whatever time the first hit took.
  RunSeconds(8.5f);
  EXPECT_EQ(caster->skillState(), SkillState::OnCooldown);
  // At the end of their life they dived into the enemy.
  for (const auto& drone : caster->drones()) {
    // A drone that has burst may already be destroyed, leaving an empty Ref in the list.
    if (drone) EXPECT_TRUE(drone->HasExplosion());
  }
  EXPECT_GT(*enemyBursts, 0.f);
  // Damage does not go below zero here, so a sum of 0 means that neither bolts nor bursts touched
  // the teammate.
  EXPECT_EQ(*friendBolts + *friendBursts, 0.f);
  // Spent and unseen, they go by themselves; a rebuilt robot's next cast would not know of them.
  RunSeconds(3.f);
  EXPECT_EQ(Live<BatDroneBehavior>() + Live<LazerBeamBehavior>(), 0);
}

TEST_F(DroneSkillsTest, ABatDroneBurstHurtsEachEnemyRobotOnceAndSparesTeammates) {
  const auto caster = Cast<ActiveSkillScorpionBotBatDroneCaster>("bat_drones", {0.f, 0.f, 2.f});
  const Ref<BatDroneBehavior> drone = caster->drones().front();
  // Halfway between the places of the teammate and the enemy, 1.5 units to either side, so the
  // burst reaches both.
  drone->object()->SetPosition({-1.5f, 0.8f, 2.f});
  const float enemyHealth = enemy->Health(), friendHealth = friendly->Health();
  drone->Explode();
  // A second call on a burst drone must add nothing: the damage below is that of one burst.
  drone->Explode();
  const auto skill = Content::Load<ActiveSkillBatDroneSO>("skills/skills/bat_drones");
  const float share = player->MaxHealth() * skill->m_DamageExplosionMaxHealthPercent / 100.f;
  // With 1000 health, a 10 percent share and a resistance of 0.2, the enemy would lose 100 x 0.8 =
  // 80. The share comes from the owner's health, the resistance from the victim's chassis.
  EXPECT_NEAR(enemyHealth - enemy->Health(), share * (1.f - enemy->ChassisInstance()->Resistance()), 0.01f);
  EXPECT_EQ(friendly->Health(), friendHealth);
  // One that touches an enemy bursts at once; a teammate's touch does nothing.
  const Ref<BatDroneBehavior> second = caster->drones()[1], third = caster->drones()[2];
  second->object()->SetPosition(friendly->ChassisInstanceTransform()->Position());
  third->object()->SetPosition(enemy->ChassisInstanceTransform()->Position());
  RunFrames(2);
  // The drone lies right on the teammate, so it was the team that kept it from bursting.
  EXPECT_FALSE(second->HasExplosion());
  EXPECT_TRUE(third->HasExplosion());
}

TEST_F(DroneSkillsTest, ABatDroneWithNoPreySpinsAwayWithItsBolts) {
  const auto caster = Cast<ActiveSkillScorpionBotBatDroneCaster>("bat_drones", {0.f, 0.f, 40.f});
  // Longer than the drones' eight seconds of life, with time left for them to fly off and vanish.
  RunSeconds(10.5f);
  EXPECT_EQ(Live<BatDroneBehavior>(), 0);
  EXPECT_EQ(Live<LazerBeamBehavior>(), 0);
  EXPECT_EQ(caster->skillState(), SkillState::OnCooldown);
}

TEST_F(DroneSkillsTest, AFractionOfADroneIsOneMoreAndANewCastClearsTheLastSwarm) {
  // Loading gives the same shared asset, so the amount set here is the one that Cast finds.
  Content::Load<ActiveSkillBatDroneSO>("skills/skills/bat_drones")->m_DroneAmount = 2.5f;
  const auto caster = Cast<ActiveSkillScorpionBotBatDroneCaster>("bat_drones", {0.f, 0.f, 40.f});
  // 2.5 is rounded up to 3, not cut to 2.
  ASSERT_EQ(caster->drones().size(), 3u);
  const Ref<BatDroneBehavior> first = caster->drones().front();
  // PerformSkill does not itself wait for the running skill to end; that question belongs to
  // IsAbleToPerformSkill, which callers ask first.
  caster->PerformSkill();
  RunFrames(1);
  EXPECT_FALSE(first);
  // 3 and not 6: the old swarm went as the new one came.
  EXPECT_EQ(Live<BatDroneBehavior>(), 3);
}

TEST_F(DroneSkillsTest, AComputerRobotSendsBatDronesOnlyWithAnEnemyNearAndACarThatMoves) {
  const auto asset = Content::Load<ActiveSkillBatDroneSO>("skills/skills/bat_drones");
  asset->UpdateNumOfCards(3, false);
  // The slot is filled for the bot and emptied right after it is built, so its mate and the prey
  // carry no skill.
  Loadout("skill")->SetValue(asset);
  const Ref<QZRobot> bot = Robot("bot", false, kZero, "EnemyPart");
  bot->SetTeamId(0);
  Loadout("skill")->SetValue(nullptr);
  const Ref<QZRobot> mate = Robot("bot3", false, {0.f, 0.f, 5.f}, "EnemyPart");
  mate->SetTeamId(0);
  // Out of reach at 40 units, while the mate stands at 5, the very distance at which the prey will
  // count.
  const Ref<QZRobot> prey = Robot("bot2", false, {40.f, 0.f, 0.f}, "PlayerPart");
  prey->SetTeamId(1);
  StartLevel();
  RunFrames(2);
  const Ref<ActiveSkillCaster> caster = bot->ActiveSkillCaster();
  // A teammate near is no reason to cast.
  EXPECT_FALSE(caster->IsAbleToPerformSkillForAI());
  prey->object()->SetPosition({5.f, 0.f, 0.f});
  RunFrames(2);
  EXPECT_TRUE(caster->IsAbleToPerformSkillForAI());
  // The enemy is still near, so the refusal comes from the car alone.
  bot->ChassisInstance()->CarPhysics()->SetCanMove(false);
  RunFrames(1);
  EXPECT_FALSE(caster->IsAbleToPerformSkillForAI());
}

TEST(BatDroneBolts, TheirDamageKeepsItsShareEachSecondWhateverTheInterval) {
  struct Case {
    float interval, expected;
  } cases[] = {{1.f, 20.f}, {0.5f, 10.f}, {0.25f, 5.f}};
  // Health x percent / 100 x interval: 1000 x 2 / 100 x 0.25 = 5. Four such bolts a second make
  // the same 20 as one bolt at an interval of 1.
  for (const Case& c : cases) EXPECT_NEAR(BatDroneBehavior::BoltDamage(1000.f, 2.f, c.interval), c.expected, 1e-4f);
}

TEST_F(DroneSkillsTest, CalledDronesRingTheRobotAndGoForTheEnemyNotTheTeammate) {
  for (const char* skill : {"missile_drone", "flame_drone"}) {
    const auto caster = Cast<ActiveSkillCallDroneCaster>(skill);
    const auto asset = Content::Load<ActiveSkillCallDroneSO>(fmt::format("skills/skills/{}", skill));
    ASSERT_EQ(static_cast<int>(caster->drones().size()), asset->_droneAmount) << skill;
    // The first comes down at (-range, 0, 0) from the robot, the next turned about up by a share of the circle.
    const Vec3 centre = player->ChassisInstanceTransform()->Position();
    const Vec3 first = caster->drones()[0]->object()->Position() - centre;
    EXPECT_NEAR(first.x, -asset->_appearRange, 0.05f) << skill;
    // The drone appears above its flying height by APPPEAR_HEIGHT, so this has to be read before
    // time runs on.
    EXPECT_NEAR(first.y, asset->_droneFlyHeight + ActiveSkillCallDroneCaster::APPPEAR_HEIGHT, 0.05f) << skill;
    EXPECT_EQ(caster->skillState(), SkillState::Active);
    // Set before the drones have had time to attack, to cover the whole attack.
    const auto friendTaken = Watch<DroneBehavior>(friendly);
    ASSERT_TRUE(UntilEnemyHurtBy<DroneBehavior>(6.f)) << skill;
    EXPECT_EQ(caster->state(), CallDroneState::Attacking);
    EXPECT_EQ(caster->target(), enemy);
    // When their time is over they leave, go back to the pool clean, and the cooldown starts.
    RunSeconds(asset->_droneDuration);
    EXPECT_EQ(caster->skillState(), SkillState::OnCooldown) << skill;
    RunSeconds(2.f);
    // The pool is kept per template, so the drones of the other skill do not count here.
    EXPECT_EQ(ActiveSkillCallDroneCaster::PooledDroneCount(asset->_droneTemplate), asset->_droneAmount) << skill;
    for (const Ref<DroneBehavior>& drone : FindAllInScenes<DroneBehavior>(Inactive::Include)) {
      // A pooled drone has to be inactive, without a target and with its gun off; otherwise the
      // next call would bring it back still fighting the last enemy.
      EXPECT_FALSE(drone->object()->IsActiveSelf());
      EXPECT_FALSE(drone->target());
      EXPECT_FALSE(drone->IsGunActivated());
    }
    EXPECT_EQ(*friendTaken, 0.f) << skill;
    LeaveMatch();
  }
}

TEST_F(DroneSkillsTest, ASecondCallTakesTheDronesFromThePool) {
  const auto caster = Cast<ActiveSkillCallDroneCaster>("missile_drone", {0.f, 0.f, 40.f});
  const auto asset = Content::Load<ActiveSkillCallDroneSO>("skills/skills/missile_drone");
  // The duration and two seconds more, by which the drones have left and are back in the pool.
  RunSeconds(asset->_droneDuration + 2.f);
  ASSERT_EQ(Live<DroneBehavior>(), asset->_droneAmount);
  RunSeconds(asset->cooldown());
  ASSERT_TRUE(caster->IsAbleToPerformSkill());
  caster->PerformSkill();
  // The same total as before, with an empty pool: the drones were reused and no new ones made.
  EXPECT_EQ(Live<DroneBehavior>(), asset->_droneAmount);
  EXPECT_EQ(ActiveSkillCallDroneCaster::PooledDroneCount(asset->_droneTemplate), 0);
  for (const auto& drone : caster->drones()) EXPECT_TRUE(drone->object()->IsActiveSelf());
}

TEST_F(DroneSkillsTest, ACalledDroneHurtsByItsOwnersHealthAndAttack) {
  const auto caster = Cast<ActiveSkillCallDroneCaster>("missile_drone");
  const Ref<DroneBehavior> drone = caster->drones().front();
  // The third value, 0.05, is the share of the owner's full health that one hit takes.
  drone->Init(player, nullptr, 0.05f, 1.f, 5.f, 5.f, 3.f);
  EXPECT_NEAR(drone->GetDamage(), 0.05f * player->MaxHealth(), 1e-3f);
  // Changed after Init and still felt: the damage is worked out when asked for, not fixed at the
  // start. The multiplier of 2 turns the share of 0.05 into 0.1.
  player->SetAtkMultiplier(2.f);
  EXPECT_NEAR(drone->GetDamage(), 0.1f * player->MaxHealth(), 1e-3f);
}

TEST_F(DroneSkillsTest, ADeathSendsTheDronesAwayAndStartsTheCooldown) {
  const auto caster = Cast<ActiveSkillCallDroneCaster>("flame_drone");
  RunSeconds(1.5f);
  player->SetHealth(0.f);
  RunFrames(2);
  // The drones are let go within two frames of the death, well before their time is up.
  EXPECT_TRUE(caster->drones().empty());
  EXPECT_EQ(caster->skillState(), SkillState::OnCooldown);
}

TEST_F(DroneSkillsTest, ARespawnMidSkillLeavesNothingBehindAndTheSkillCastsAgain) {
  for (const char* skill : {"bat_drones", "missile_drone", "flame_drone"}) {
    const Ref<ActiveSkillCaster> caster = Cast(skill);
    RunSeconds(1.5f);
    player->SetHealth(0.f);
    RunFrames(2);
    // A revive builds the body anew; the caster stays, with its cooldown.
    player->SetHealth(player->MaxHealth());
    // Summons of the old life must not depend on the old body to be cleared away, as it is
    // replaced here in the middle of the skill.
    player->BuildRobot(false);
    EXPECT_EQ(player->ActiveSkillCaster(), caster) << skill;
    // Well past the eight seconds of a bat drone's life, so one that was forgotten at the death
    // would have shown itself or gone.
    RunSeconds(15.f);
    EXPECT_EQ(Live<BatDroneBehavior>() + Live<LazerBeamBehavior>(), 0) << skill;
    for (const Ref<DroneBehavior>& drone : FindAllInScenes<DroneBehavior>(Inactive::Include)) {
      EXPECT_FALSE(drone->object()->IsActive()) << skill;
    }
    // Together with the 15 seconds above this is longer than the cooldown begun at the death.
    RunSeconds(caster->GetActiveSkillSO()->cooldown());
    EXPECT_TRUE(caster->IsAbleToPerformSkill()) << skill;
    LeaveMatch();
  }
}

TEST_F(DroneSkillsTest, LeavingMidSkillLeavesNoSummonBehind) {
  for (const char* skill : {"bat_drones", "missile_drone", "flame_drone"}) {
    Cast(skill);
    // The drones are out and their owner leaves with the skill unfinished, so its normal end
    // cannot clear them.
    RunSeconds(2.f);
    LeaveMatch();
    EXPECT_EQ(Live<BatDroneBehavior>() + Live<LazerBeamBehavior>(), 0) << skill;
    // Only the pool's drones wait, inactive, for the next call; they go with their scene.
    for (const Ref<DroneBehavior>& drone : FindAllInScenes<DroneBehavior>(Inactive::Include)) {
      EXPECT_FALSE(drone->object()->IsActive()) << skill;
    }
  }
}

TEST_F(DroneSkillsTest, AComputerRobotCallsDronesOnlyWithAnEnemyWithinReach) {
  struct Case {
    float distanceShare;
    bool casts;
  } cases[] = {{0.95f, true}, {1.2f, false}};
  // Loaded once, outside the loop: the distances below are shares of its range. With a range of 10
  // the prey would stand at 9.5, where the bot casts, and at 12, where it does not.
  const auto asset = Content::Load<ActiveSkillCallDroneSO>("skills/skills/missile_drone");
  for (const Case& c : cases) {
    asset->UpdateNumOfCards(3, false);
    Loadout("skill")->SetValue(asset);
    const Ref<QZRobot> bot = Robot("bot", false, kZero, "EnemyPart");
    bot->SetTeamId(0);
    Loadout("skill")->SetValue(nullptr);
    // The radar reaches the nearest point of a robot; the rule measures between chassis.
    const Ref<QZRobot> prey =
        Robot("bot2", false, {0.f, 0.f, asset->_operatingRangeMin * c.distanceShare}, "PlayerPart");
    prey->SetTeamId(1);
    StartLevel();
    RunFrames(3);
    ASSERT_TRUE(bot->ActiveSkillCaster());
    EXPECT_EQ(bot->ActiveSkillCaster()->IsAbleToPerformSkillForAI(), c.casts) << c.distanceShare;
    // The next case builds robots of the same names, so these must be gone first.
    for (const Ref<QZRobot>& robot : {bot, prey}) DestroyNow(robot->object());
    RunFrames(2);
  }
}

}  // namespace
}  // namespace qz
