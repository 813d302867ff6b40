/*
 * Puts robots through damage, death, revive, healing and breakage, and checks their health,
 * events, scores and bodies. Health changes in two ways: a test sets it outright, or `Hit` puts a
 * collision on the event bus as a weapon would. Most listeners count into locals of the test, so a
 * count covers everything since the listener was added unless the test clears it. Effects that
 * need time are read only after frames, seconds or physics steps have run. Each robot of a test
 * takes a seat of its own, because the seat's variable holds that robot's player info.
 */
#include "engine/effects/particle_effect.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/text/text.h"
#include "game/match/match_events.h"
#include "game/match/revive/revive_system.h"
#include "game/robot/body/qz_anti_sliding_box.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/health/qz_robot_status_vfx.h"
#include "game/weapons/part_behaviour.h"
#include "robot_fixture.h"

namespace qz {
namespace {

TEST_F(RobotTest, SettingHealthAnnouncesDeathFirstThenTellsTheObjectThenTheBus) {
  const Ref<QZRobot> robot = Robot("player", true);
  // Done before the listeners are added, so nothing of it is recorded; it gives the next change a
  // known old health of 120.
  robot->SetMaxHealth(120.f);
  std::vector<std::string> order;
  std::vector<Competitor::HealthChangedEventData> data;
  robot->OnHealthChanged.Add(robot.get(), [&](const Competitor::HealthChangedEventData& each) {
    order.push_back("object");
    data.push_back(each);
  });
  GameEventHandler::AddActionEvent(CompetitorStatusEventCode::OnCompetitorBeforeDied, robot.get(),
                                   [&] { order.push_back("before died"); });
  GameEventHandler::AddActionEvent(CompetitorStatusEventCode::OnHealthChanged, robot.get(),
                                   [&] { order.push_back("bus"); });

  // Raising the maximum also fills the health, and tells it as one change: 120 to 500 of 500.
  robot->SetMaxHealth(500.f);
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data[0].OldHealth, 120.f);
  EXPECT_EQ(data[0].CurrentHealth, 500.f);
  EXPECT_EQ(data[0].MaxHealth, 500.f);

  // Drops what the new maximum recorded, so the comparison below holds the death alone. `data` is
  // kept, hence `back()` there.
  order.clear();
  // Below zero counts as zero, both in the robot and in the event: listeners see 500 to 0, not 500
  // to -5.
  robot->SetHealth(-5.f);
  EXPECT_EQ(robot->Health(), 0.f);
  EXPECT_EQ(order, (std::vector<std::string>{"before died", "object", "bus"}));
  EXPECT_EQ(data.back().OldHealth, 500.f);
  EXPECT_EQ(data.back().CurrentHealth, 0.f);
  EXPECT_FALSE(robot->IsAvailable());
}

TEST_F(RobotTest, OnlyEnemyPartsDamageAndInvincibleOrDeadRobotsTakeNothing) {
  // No layer is passed, so the player keeps the one of its template; the other two get theirs by
  // name, and that decides who is an enemy.
  const Ref<QZRobot> player = Robot("player", true);
  const Ref<QZRobot> enemy = Robot("bot", false, {6, 0, 0}, "EnemyPart");
  const Ref<QZRobot> friendRobot = Robot("bot2", false, {-6, 0, 0}, "PlayerPart");
  int damagedEvents = 0;
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotDamaged, player.get(), [&] { ++damagedEvents; });
  const float full = player->Health();
  // The same part that `Hit` uses as the attacker's gun, so the loss expected below is worked out
  // from the right weapon.
  const float damage = enemy->PartInstances()[1].Parts[0]->GetDamage();
  ASSERT_GT(damage, 0.f);

  Hit(friendRobot, player);  // same side
  Hit(player, player);       // its own gun
  EXPECT_EQ(player->Health(), full);
  EXPECT_EQ(damagedEvents, 0);

  Hit(enemy, player);
  // Resistance is the share of the damage that the body swallows: a gun of 40 against a resistance
  // of 0.25 would take 30.
  EXPECT_FLOAT_EQ(player->Health(), full - damage * (1.f - player->ChassisInstance()->Resistance()));
  EXPECT_EQ(damagedEvents, 1);
  EXPECT_EQ(player->LastRobotCauseDamageToMe(), enemy);

  player->SetInvincible(true);
  Hit(enemy, player);
  // Lifted again, so that being dead is the only thing that can stop the last hit.
  player->SetInvincible(false);
  EXPECT_EQ(damagedEvents, 1);

  player->SetHealth(0.f);
  Hit(enemy, player);
  EXPECT_EQ(damagedEvents, 1);
}

TEST_F(RobotTest, TheKillerGetsTheKillAndRecentDamagersTheAssists) {
  const Ref<QZRobot> victim = Robot("player", true);
  const Ref<QZRobot> killer = Robot("bot", false, {6, 0, 0}, "EnemyPart");
  const Ref<QZRobot> recent = Robot("bot2", false, {-6, 0, 0}, "EnemyPart1");
  const Ref<QZRobot> early = Robot("bot3", false, {0, 0, 6}, "EnemyPart2");
  RunFrames();
  // Enough health to outlive the first two hits; the moment of death is chosen below.
  victim->SetMaxHealth(1000.f);
  Hit(early, victim);
  RunSeconds(2.f);
  Hit(recent, victim);
  RunSeconds(3.f);
  // With 1 health left the killer's single hit is the fatal one. By now the early hit is 5 seconds
  // old and the recent one 3, so the time limit for an assist has to fall between the two.
  victim->SetHealth(1.f);
  Hit(killer, victim);

  EXPECT_TRUE(victim->IsDead());
  EXPECT_EQ(killer->GetPlayerKDA()->Kills, 1);
  EXPECT_EQ(recent->GetPlayerKDA()->Assists, 1);
  EXPECT_EQ(early->GetPlayerKDA()->Assists, 0);
  EXPECT_EQ(victim->GetPlayerKDA()->Deaths, 1);
  // With no deaths the ratio is still a finite number: 1 kill and 0 deaths give 1.00.
  EXPECT_EQ(killer->GetPlayerKDA()->ToString(), "Robot_bot - K: 1 D: 0 A: 0 (KDA: 1.00)");
}

// A robot surrendering while it awaits its respawn has its health set to 0 a second time.
TEST_F(RobotTest, ADeathRunsOnceHoweverOftenHealthIsSetToZero) {
  const Ref<QZRobot> robot = Robot("player", true);
  StartLevel();
  RunFrames();
  int announced = 0;
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, robot.get(), [&] { ++announced; });
  const Ref<QZPart> gun = robot->PartInstances()[1].Parts[0];
  const Ref<QZAntiSlidingBox> box = robot->ChassisInstance()->AntiSlidingBox();
  ASSERT_TRUE(box);
  bool boxOff = false;
  box->OnDisableBox.Add(robot.get(), [&] { boxOff = true; });

  // The second call comes with no frame between, while the robot is already dead.
  robot->SetHealth(0.f);
  robot->SetHealth(0.f);
  EXPECT_EQ(announced, 1);
  // Thrown up by its explode force, and to one side or not at all; a wreck hops, it does not fly off.
  Step();
  const Vec3 thrown = robot->ChassisInstance()->RobotBaseBody()->Velocity();
  // The tolerance leaves room for what gravity takes off in the one step: about 0.2 at 9.81 over
  // 0.02 s.
  EXPECT_NEAR(thrown.y, robot->ExplodeForce(), 0.5f);
  EXPECT_LE(robot->ExplodeForce(), 8.f);
  for (const float side : {thrown.x, thrown.z}) {
    // Each side axis is either near zero or near minus the force: with a force of 8, about 0 or
    // about -8, but not +8.
    EXPECT_TRUE(std::abs(side) < 0.5f || std::abs(side + robot->ExplodeForce()) < 0.5f) << side;
  }
  EXPECT_EQ(robot->GetPlayerKDA()->Deaths, 1);
  EXPECT_FALSE(robot->ChassisInstance()->CarPhysics()->IsEnabled());
  EXPECT_EQ(robot->ChassisInstance()->RobotBaseBody()->mass(), 1.f);
  // The gun flies off on a body of its own; the box that grippers hold switches off.
  EXPECT_TRUE(gun->Get<RigidBody>());
  RunFrames();
  // Inactive objects are searched too, so switching the behaviour off would not be enough; it must
  // be gone.
  EXPECT_FALSE(gun->GetInChildren<PartBehaviour>(Inactive::Include)) << "a gun that flew off shoots no more";
  // A wheel keeps its own box, off while it was mounted, to land on.
  const Ref<QZPart> wheel = robot->PartInstances().back().Parts.at(0);
  ASSERT_TRUE(wheel->Get<BoxCollider>());
  EXPECT_TRUE(wheel->Get<BoxCollider>()->IsEnabled());
  EXPECT_TRUE(wheel->Get<RigidBody>());
  EXPECT_TRUE(boxOff);
  EXPECT_FALSE(box->object()->IsActive());

  // Brought back, it can die again.
  robot->SetHealth(robot->MaxHealth());
  // Health is restored first, then the body is built anew. The listener stays on through the
  // rebuild, so the count reaches 2, one for each life.
  robot->BuildRobot(false);
  robot->SetHealth(0.f);
  EXPECT_EQ(announced, 2);
}

TEST_F(RobotTest, WithARevivePossibleTheDeathIsAnnouncedOnlyWhenTheReviveIsDeclined) {
  // Written before the spawn below, which names this asset as its data.
  WriteContent("data/test/revive.yaml", "is: ReviveDataSO\nm_MaxReviveTimes: 1");
  const Ref<ReviveSystem> revive =
      Spawn("components: [{ReviveSystem: {m_ReviveDataSO: test/revive}}, SimpleReviveRobotStrategy]")
          ->Get<ReviveSystem>();
  const Ref<QZRobot> robot = Robot("player", true);
  RunFrames();
  int announced = 0;
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, robot.get(), [&] { ++announced; });
  robot->SetHealth(0.f);
  EXPECT_EQ(announced, 0);
  // The death is scored at once; only its announcement waits for the answer.
  EXPECT_EQ(robot->GetPlayerKDA()->Deaths, 1);
  revive->onReviveDecisionMade.Raise(false);
  EXPECT_EQ(announced, 1);
  // Declining again finds no death waiting, so nothing is announced twice.
  revive->onReviveDecisionMade.Raise(false);
  EXPECT_EQ(announced, 1);

  // Offered again and taken: the robot comes back at half health, near where it fell, and the revive is spent.
  robot->SetHealth(robot->MaxHealth());
  robot->BuildRobot(false);
  robot->SetHealth(0.f);
  bool answer = false;
  revive->ShowReviveUI([&](bool yes) { answer = yes; });
  RunSeconds(2.f);
  revive->MakeDecision(true);
  RunFrames(2);
  EXPECT_TRUE(answer);
  // Still the 1 from the declined revive: a death that is taken back is not announced.
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(robot->Health(), robot->MaxHealth() * 0.5f);
  EXPECT_FALSE(revive->isAbleToRevive());
  EXPECT_LT(Distance(robot->ChassisInstanceTransform()->Position(), robot->object()->Position()), 11.f);
}

TEST_F(RobotTest, ARevivedPlayerCountsDownBeforeDrivingAndNoRobotOfALeftMatchComesBack) {
  // Two revives, so that one is left after the one used here. The last check then shows that
  // leaving the match ends reviving, not that the count ran out.
  WriteContent("data/test/revive.yaml", "is: ReviveDataSO\nm_MaxReviveTimes: 2");
  const Ref<ReviveSystem> revive =
      Spawn("components: [{ReviveSystem: {m_ReviveDataSO: test/revive}}, SimpleReviveRobotStrategy]")
          ->Get<ReviveSystem>();
  const auto word = Spawn(R"(canvas: 0
components: [{ReadyMatchCountdown: {readyLabel: ./Word:Text}}]
children: [{name: Word, text: {text: ""}}])")
                        ->FindChild("Word")
                        ->Get<Text>();
  const Ref<QZRobot> robot = Robot("player", true);
  RunSeconds(2.5f);  // the opening countdown is over
  ASSERT_FALSE(word->IsEnabled());

  robot->SetHealth(0.f);
  // Game time stands still from here on, so a countdown on scaled time would never finish. The
  // scale must stay 0 while the words show and return to 1 at their end.
  engine::Time::SetScale(0.f);
  revive->ShowReviveUI([](bool) {});
  revive->MakeDecision(true);
  RunFrames(2);
  EXPECT_TRUE(word->IsEnabled());  // ready, set, fight, on real time
  EXPECT_EQ(engine::Time::Scale(), 0.f);
  RunSeconds(2.5f);
  EXPECT_FALSE(word->IsEnabled());
  EXPECT_EQ(engine::Time::Scale(), 1.f);
  EXPECT_TRUE(robot->ChassisInstance()->CarPhysics()->IsEnabled());

  EXPECT_TRUE(revive->isAbleToRevive());
  Spawn("components: [QZPvPStateGameController]");
  GameEventHandler::Invoke(QZPvPEventCode::OnLeaveInMiddleOfMatch, nullptr, nullptr);
  EXPECT_FALSE(revive->isAbleToRevive());
}

TEST_F(RobotTest, AHitPushesAtFullForceWhenNoStrongestScoreIsKnown) {
  const Ref<QZRobot> player = Robot("player", true);
  const Ref<QZRobot> enemy = Robot("bot", false, {6, 0, 0}, "EnemyPart");
  // A score of 0 stands for "not known yet"; the multiplier is then the curve's value at 1.
  ASSERT_EQ(player->HighestOverallScore(), 0.f);
  Hit(enemy, player, 5.f);
  const CollisionData& data = player->ChassisInstance()->LastCollisionData();
  EXPECT_EQ(data.forceMultiplier, player->ForceAdjustment(1.f));
  EXPECT_EQ(data.manualForce, 5.f * player->ForceAdjustment(1.f));

  // Against a known strongest score, a robot as strong pushes by the curve at 1.
  player->CalcHighestOverallScore({player, enemy});
  // Lets the limit on repeated hits run out, or the second hit could be refused and the data read
  // below would be that of the first.
  RunSeconds(1.f);
  Hit(enemy, player, 5.f);
  EXPECT_EQ(player->ChassisInstance()->LastCollisionData().forceMultiplier, player->ForceAdjustment(1.f));
}

TEST_F(RobotTest, AnImpactWeaponHitsAndPushesAtMostTwiceASecondAndEachPushIsToldTwoStepsLater) {
  const Ref<QZRobot> player = Robot("player", true);
  const Ref<QZRobot> enemy = Robot("bot", false, {6, 0, 0}, "EnemyPart");
  // Plenty of health, so that no hit here kills and ends the pushes.
  player->SetMaxHealth(10000.f);
  std::vector<float> pushedAt;
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotReceiveForce, player.get(), [&](const EventParams& p) {
    // The chassis that was pushed comes first, the one that pushed it second.
    EXPECT_EQ(p.Find<QZChassis>(0), player->ChassisInstance());
    EXPECT_EQ(p.Find<QZChassis>(1), enemy->ChassisInstance());
    pushedAt.push_back(Time::PhysicsNow());
  });
  Step();
  const float hitAt = Time::PhysicsNow();
  float health = player->Health();
  // Compares with the health at the previous call and moves that mark along, so each call answers
  // only for the hits since the last one.
  const auto tookDamage = [&] { return std::exchange(health, player->Health()) > player->Health(); };

  Hit(enemy, player, 5.f);
  EXPECT_TRUE(tookDamage());
  Step(15);  // 0.3 s
  Hit(enemy, player, 5.f);
  EXPECT_FALSE(tookDamage());
  Step(15);
  // 0.6 s after the first hit but only 0.3 s after the refused one: a refused hit does not start
  // the wait again.
  Hit(enemy, player, 5.f);
  EXPECT_TRUE(tookDamage());
  Step(2);
  ASSERT_EQ(pushedAt.size(), 2u);
  // Two steps of 0.02 s: a hit at 1.00 s is told at 1.04 s.
  EXPECT_NEAR(pushedAt[0] - hitAt, 2 * Time::kPhysicsStep, 1e-4f);

  // Soft pushes damage each time, but push only once in 0.06 s.
  Step(3);
  pushedAt.clear();
  Hit(enemy, player, 1.f);
  Hit(enemy, player, 1.f);
  EXPECT_TRUE(tookDamage());
  Step(3);
  EXPECT_EQ(pushedAt.size(), 1u);
}

TEST_F(RobotTest, HealingComesInStepsUpToTheMaximumAndStopsAtDeath) {
  const Ref<QZRobot> robot = Robot("player", true);
  robot->SetMaxHealth(1000.f);
  robot->SetHealth(850.f);
  // 10 % pending at 1 % a step, every 0.5 s; the first step at once. There is nothing to show.
  robot->StartHealing(nullptr, nullptr, 0.1f, 0.01f, 0.5f);
  // 1 % of 1000 is 10, added within the call itself.
  EXPECT_EQ(robot->Health(), 860.f);
  RunSeconds(2.05f);
  // Four more steps, at 0.5, 1, 1.5 and 2 s, add 40; the extra 0.05 s keeps the last one clear of
  // the edge.
  EXPECT_EQ(robot->Health(), 900.f);
  RunSeconds(10.f);
  // The whole 10 %, 100 health, has been given, and the time left over adds nothing.
  EXPECT_EQ(robot->Health(), 950.f);

  robot->SetHealth(995.f);
  robot->StartHealing(nullptr, nullptr, 0.1f, 0.02f, 0.5f);
  // A step of 20 from 995 would reach 1015; the maximum cuts it off.
  EXPECT_EQ(robot->Health(), 1000.f);
  RunSeconds(0.6f);
  robot->SetHealth(0.f);
  // Time for ten more steps, none of which may raise a dead robot.
  RunSeconds(5.f);
  EXPECT_EQ(robot->Health(), 0.f);
}

TEST_F(RobotTest, SmokeThenFireShowAsHealthFallsAndTheBodyBreaksLevelByLevel) {
  const Ref<QZRobot> robot = Robot("player", true);
  robot->SetMaxHealth(100.f);
  const Ref<QZRobotStatusVFX> vfx = robot->RobotStatusVFX();
  ASSERT_TRUE(vfx && vfx->SmokeInst() && vfx->FireInst());
  const Ref<SceneObject> fragment1 = robot->ChassisInstance()->object()->FindDescendant("Fragment1");
  const Ref<SceneObject> fragment2 = robot->ChassisInstance()->object()->FindDescendant("Fragment2");
  RunFrames();

  // Smoke waits for health below two thirds; a level breaks already at its own fraction.
  robot->SetHealth(66.f);
  EXPECT_FALSE(vfx->SmokeInst()->object()->IsActiveSelf());
  // A fragment has a rigid body of its own only once it has broken off. At exactly 66 of 100 the
  // first level is broken, while smoke needs less than that.
  EXPECT_TRUE(fragment1->Get<RigidBody>());
  robot->SetHealth(65.9f);
  EXPECT_TRUE(vfx->SmokeInst()->object()->IsActiveSelf());
  EXPECT_FALSE(vfx->FireInst()->object()->IsActiveSelf());
  EXPECT_FALSE(fragment2->Get<RigidBody>());
  const Ref<Mesh> hull = robot->ChassisInstance()->object()->FindDescendant("Hull")->Get<Mesh>();
  const int dented = hull->model()->BlendShapeIndex("Dented");
  const int wrecked = hull->model()->BlendShapeIndex("Wrecked");
  EXPECT_EQ(hull->BlendWeight(dented), 100.f);
  robot->SetHealth(33.f);
  EXPECT_TRUE(vfx->FireInst()->object()->IsActiveSelf());
  EXPECT_TRUE(fragment2->Get<RigidBody>());
  // The shapes replace each other: the dent goes back to 0 as the wreck goes to 100, so the two
  // never add up on the hull.
  EXPECT_EQ(hull->BlendWeight(dented), 0.f);
  EXPECT_EQ(hull->BlendWeight(wrecked), 100.f);
}

TEST_F(RobotTest, FallingThroughTwoLevelsAtOnceBreaksOnlyTheLowest) {
  const Ref<QZRobot> robot = Robot("player", true);
  robot->SetMaxHealth(100.f);
  RunFrames();
  robot->SetHealth(90.f);
  // Passes the levels at 66 and 33 in one change.
  robot->SetHealth(20.f);
  EXPECT_FALSE(robot->ChassisInstance()->object()->FindDescendant("Fragment1")->Get<RigidBody>());
  EXPECT_TRUE(robot->ChassisInstance()->object()->FindDescendant("Fragment2")->Get<RigidBody>());
  // 60 lies within the first level again, but climbing back into it does not break the fragment
  // that was skipped.
  robot->SetHealth(60.f);
  EXPECT_FALSE(robot->ChassisInstance()->object()->FindDescendant("Fragment1")->Get<RigidBody>());
}

}  // namespace
}  // namespace qz
