/*
 * Checks how team bots enlist, count their states, drive, spot power-ups, judge danger and flee,
 * and how the map shuffles spawn points. The tests place robots through the fixture and let some
 * frames run before they look; those that need bots to act by themselves also call StartLevel.
 * Where a choice hangs on chance, the profile's chance is set to 0 or 1 to make the outcome
 * certain. Enemies that must not wander have their state machines stopped.
 */
#include <limits>

#include "engine/render/renderer.h"
#include "game/ai/ai_bot_controller.h"
#include "game/ai/team_bot_fixture.h"
#include "game/boosters/booster.h"
#include "game/robot/combat_effect_statuses.h"
#include "support/allocations.h"

namespace qz {
namespace {

using State = BotController::BotState;

TEST_F(TeamBotTest, BotsJoinTheListsOfTheirTeamsAndTakeTheirProfileAndAGunsReach) {
  const auto blue = Bot("s1", 1, {-10, 1, 0});
  const auto red = Bot("s2", 2, {10, 1, 0});
  RunFrames(2);
  EXPECT_EQ(blue->TeamId(), 1);
  EXPECT_EQ(red->TeamId(), 2);
  EXPECT_EQ(BotController::AllBotControllers().size(), 2u);
  ASSERT_EQ(BotController::AllBotControllersTeam1().size(), 1u);
  EXPECT_EQ(BotController::AllBotControllersTeam1()[0], blue);
  EXPECT_EQ(BotController::AllBotControllersTeam2()[0], red);
  EXPECT_EQ(blue->BotConfigSO(), profile);
  // The loadout's guns reach 20 or more; without one the range would stay 10.
  EXPECT_GT(blue->AttackRange(), BotController::kDefaultAttackRange);
  // Only one driver has the robot.
  EXPECT_FALSE(blue->Robot()->AIBotController()->IsEnabled());

  // One frame passes before the lists are read again. The red bot must leave both its team's list
  // and the common one, which falls from 2 to 1.
  Destroy(red->object());
  RunFrames(1);
  EXPECT_TRUE(BotController::AllBotControllersTeam2().empty());
  EXPECT_EQ(BotController::AllBotControllers().size(), 1u);
}

TEST_F(TeamBotTest, FirstFlightAndFirstCollectionUseTheirOwnChances) {
  const auto bot = Bot("s1", 1, {});
  RunFrames(1);
  // Nothing has been counted yet, so both getters give the first-time chance, 0.5 in this profile.
  EXPECT_FLOAT_EQ(bot->FleeChance(), 0.5f);
  EXPECT_FLOAT_EQ(bot->PowerupPickupChanceAtLowHealth(), 0.5f);
  bot->SetCurrentState(State::Flee);
  bot->SetCurrentState(State::Flee);  // Again while fleeing: a further flight.
  bot->SetCurrentState(State::Collect);
  EXPECT_EQ(bot->StateCount(State::Flee), 2);
  // A count above zero switches to the later chance: two flights, and likewise a single
  // collection, bring 0.5 down to 0.2.
  EXPECT_FLOAT_EQ(bot->FleeChance(), 0.2f);
  EXPECT_FLOAT_EQ(bot->PowerupPickupChanceAtLowHealth(), 0.2f);
}

TEST_F(TeamBotTest, CountingTheStatesABotEntersTakesNoMemory) {
  // A hit bot picks its escape and counts it in the middle of a physics step.
  if (!engine::AllocationCount::Counts()) GTEST_SKIP() << "the sanitizers keep the allocator";
  const auto bot = Bot("s1", 1, {});
  RunFrames(1);
  const State states[] = {State::Idle, State::Patrol, State::Seek, State::Attack, State::Flee, State::Collect};
  // The bot may have entered Seek by itself in the first frame, so the count is compared with this
  // value and not with 1.
  const int before = bot->StateCount(State::Seek);
  {
    // The counter lives in this block alone, which keeps the allocations of the setup and of the
    // later expectations out of the measurement.
    const engine::AllocationCount count;
    for (const State state : states) bot->SetCurrentState(state);
    EXPECT_EQ(count.made(), 0u);
  }
  EXPECT_EQ(bot->StateCount(State::Seek), before + 1);
  EXPECT_EQ(bot->StateCount(State::Collect), 1);
}

TEST_F(TeamBotTest, TheAgentMovesTheBotAtItsChassisSpeedTimesItsMultiplierAndWaitsWhileTheCarIsHeld) {
  const auto bot = Bot("s1", 1, {-20, 1, -20});
  Bot("s2", 2, {20, 1, 20});
  RunFrames(2);
  StartLevel();
  RunSeconds(0.5f);
  const auto agent = bot->Agent();
  ASSERT_TRUE(agent);
  // The navigation agent moves the bot, so the car's own physics has to be off, or two drivers
  // would push one body.
  EXPECT_FALSE(bot->Robot()->ChassisInstance()->CarPhysics()->IsEnabled());
  // Chassis speed is scaled by 16/3 for the agent: a chassis speed of 3 would give 16, and the
  // multiplier of 0.5 below would halve that to 8.
  const float full = bot->Robot()->ChassisInstance()->ChassisSO()->speed * 16.f / 3.f;
  EXPECT_FLOAT_EQ(agent->speed, full);
  bot->Robot()->SetMovementSpeedMultiplier(0.5f);
  // The new multiplier reaches the agent in the next frame, not within the setter.
  RunFrames(1);
  EXPECT_FLOAT_EQ(agent->speed, full * 0.5f);
  bot->Robot()->SetMovementSpeedMultiplier(1.f);

  const Vec3 start = bot->GetTargetPoint();
  RunSeconds(1.5f);
  EXPECT_GT(Length(bot->GetTargetPoint() - start), 2.f) << "the bot sets off for a patrol point or the enemy";

  struct Hold {
    const char* what;
    std::function<void(bool)> set;
  };
  const Ref<QZRobot> robot = bot->Robot();
  // Each hold is switched on and off by the same function, so the loop can check that either one
  // blocks movement alone and that releasing it lifts the block again.
  const std::vector<Hold> holds = {
      {"stunned", [&](bool on) { robot->SetStunned(on); }},
      {"gripped", [&](bool on) { robot->ChassisInstance()->SetIsGripped(on); }},
  };
  for (const Hold& hold : holds) {
    hold.set(true);
    RunFrames(1);
    EXPECT_TRUE(bot->IsMovementBlocked()) << hold.what;
    EXPECT_TRUE(agent->IsStopped()) << hold.what;
    RunSeconds(0.2f);  // The state routines resume the agent often; a held car must stay put all the same.
    EXPECT_TRUE(agent->IsStopped()) << hold.what;
    hold.set(false);
    RunFrames(2);
    EXPECT_FALSE(bot->IsMovementBlocked()) << hold.what;
  }
}

TEST_F(TeamBotTest, ABotThrownClearOfTheMeshAsksForNoWayUntilItLandsAndThenGoesOn) {
  // With no patrols allowed the bot goes straight to seeking, which gives it a destination to
  // pursue when it is thrown.
  profile->maxPatrolPointsPerSession = 0;
  const auto bot = Bot("s1", 1, {-25, 1, 0});
  const auto enemy = Bot("s2", 2, {25, 1, 0});
  RunFrames(2);
  StartLevel();
  // The enemy stays where it is, so the change in distance measured below is the bot's own doing.
  enemy->StopStateMachine();
  RunSeconds(1.f);
  ASSERT_EQ(bot->CurrentState(), State::Seek);
  // A pad's throw: high above the mesh, where no footing is in reach.
  const Ref<SceneObject> body = bot->Robot()->ChassisInstanceTransform();
  body->SetPosition(body->Position() + Vec3{0, 25, 0});
  RunFrames(1);
  // While this is false the bot must not hand the agent a destination; the log check further down
  // would show an attempt.
  EXPECT_FALSE(bot->Agent()->TakesDestinations());
  const float before = Length(bot->GetTargetPoint() - enemy->GetTargetPoint());
  RunSeconds(5.f);
  EXPECT_FALSE(WasLogged("takes no destination"));
  EXPECT_TRUE(bot->Agent()->TakesDestinations());
  EXPECT_LT(Length(bot->GetTargetPoint() - enemy->GetTargetPoint()), before - 5.f) << "it seeks again once down";
}

TEST_F(TeamBotTest, AHurtBotDetoursToASpottedPowerupButAWreckLooksForNone) {
  // A chance of 1 makes the detour certain where it is allowed at all, and without patrols no
  // patrol point competes with the power-up.
  profile->powerupPickupChanceWhenSpotted = 1.f;
  profile->maxPatrolPointsPerSession = 0;
  struct Case {
    const char* what;
    float health;  ///< Of full health.
    bool detours;
  };
  for (const Case& c : {Case{"full health", 1.f, false}, Case{"hurt", 0.8f, true}, Case{"dead", 0.f, false}}) {
    const auto bot = Bot("s1", 1, {0, 1, 0});
    RunFrames(2);
    StartLevel();
    const Ref<QZRobot> robot = bot->Robot();
    // Health is set before the booster appears, so the bot is already full, hurt or dead when it
    // first could spot it. With a maximum of 100 the hurt case has 80.
    robot->SetHealth(robot->MaxHealth() * c.health);
    RunFrames(1);
    const auto booster = Spawn("use: boosters/heal");
    booster->SetPosition({4, 0, 0});
    RunFrames(3);
    // Comparing two booleans covers both outcomes: the bot must collect when a detour is expected
    // and must not when it isn't.
    EXPECT_EQ(bot->CurrentState() == State::Collect, c.detours) << c.what;
    EXPECT_EQ(bot->PickupPowerup() != nullptr, c.detours) << c.what;
    if (c.health == 0.f) {
      EXPECT_FALSE(bot->NearestPowerup()) << "a wreck scans for nothing";
      EXPECT_FALSE(bot->IsRunning()) << "and starts nothing";
    }
    // The next case uses the same seat and place, so bot and booster both go first; a leftover
    // booster could be spotted too early.
    Destroy(bot->object());
    Destroy(booster);
    RunFrames(1);
  }
}

// A bot keeps what it has learnt of the things on the power-ups' layer; a new power-up is still seen for what it is,
// also after so much else has passed by that the bot has forgotten and started again.
TEST_F(TeamBotTest, ABotSpotsEachNewPowerupAmongMuchElseOnItsLayer) {
  const auto bot = Bot("s1", 1, {0, 1, 0});
  RunFrames(2);
  StartLevel();
  // Gives the position of the power-up and not the pointer, with an empty optional when there is
  // none, so the result can be compared after later frames.
  const auto spotted = [&]() -> std::optional<Vec3> {
    INavigationPoint* point = bot->NearestPowerup();
    return point ? std::optional(point->GetTargetPoint()) : std::nullopt;
  };
  const auto first = Spawn("use: boosters/heal");
  first->SetPosition({4, 0, 0});
  RunFrames(2);
  ASSERT_TRUE(spotted());
  EXPECT_LT(Distance(*spotted(), first->Position()), 1.f);

  Destroy(first);
  // A hundred plain triggers in a row beside the bot, from z = -2.5 for i = 0 to z = 2.45 for i =
  // 99. None of them is a power-up, so none may be reported.
  for (int i = 0; i < 100; ++i) {
    Spawn(fmt::format("{{position: [-2, 4, {}], components: [SphereCollider: {{trigger: true}}]}}", 0.05f * i - 2.5f));
  }
  RunFrames(2);
  EXPECT_FALSE(spotted()) << "none but the one taken away";
  const auto second = Spawn("use: boosters/heal");
  // The second power-up lies on the other side, 8 away from where the first was, so an answer
  // remembered from the first would fail the distance check below.
  second->SetPosition({-4, 0, 0});
  RunFrames(2);
  ASSERT_TRUE(spotted());
  EXPECT_LT(Distance(*spotted(), second->Position()), 1.f);
}

TEST_F(TeamBotTest, OnceItsPatrolsAreUsedUpABotHeadsForTheNearestEnemyAnywhere) {
  // One patrol is allowed, so after the single point has been visited the bot has to turn to an
  // enemy.
  profile->maxPatrolPointsPerSession = 1;
  TheMap()->patrolPoints = {Spawn("position: [-20, 0, 0]", arena)};  // Every patrol goes to the only point.
  const auto bot = Bot("s1", 1, {-25, 1, 0});
  const auto farther = Bot("s2", 2, {25, 1, 25});
  // From the patrol point at x = -20 this enemy is about 45 away and the other about 51, so the
  // choice between them is clear.
  const auto nearer = Bot("s3", 2, {25, 1, -5});  // Both are far beyond the detection radius.
  RunFrames(2);
  StartLevel();
  farther->StopStateMachine();  // The enemies wait where they are.
  nearer->StopStateMachine();
  RunSeconds(6.f);
  EXPECT_EQ(bot->StateCount(State::Patrol), 1);
  // The map has one patrol point, so the index can only be 0.
  EXPECT_EQ(bot->CurrentPatrolIndex(), 0);
  EXPECT_EQ(bot->NearestTarget(), nearer);
  EXPECT_GE(bot->StateCount(State::Seek), 1);
}

TEST_F(TeamBotTest, APointIsDangerousWhenAnEnemyGetsThereFirstOrSeesIt) {
  const auto bot = Bot("s1", 1, {-20, 1, 0});
  const auto enemy = Bot("s2", 2, {20, 1, 0});
  // The wall covers x from 9.5 to 10.5 and z from -15 to 15. The enemy's line to (-5, -20) crosses
  // x = 10 at z = -8 and so is blocked; that point is also 25 from the bot in a straight line and
  // about 32 from the enemy. The point (14, 0) is 6 from the enemy and 34 from the bot.
  Wall({10, 1.5f, 0}, {1, 3, 30});
  RunFrames(3);
  // Already there: the most negative cost, so the bot is never the later one.
  EXPECT_EQ(BotControllerExtensions::CalculateTravelCost(*bot, bot->GetTargetPoint()),
            std::numeric_limits<float>::lowest());

  // Nearer to the enemy by path, even behind the wall.
  EXPECT_TRUE(Map::IsDangerousPoint(*bot, {14, 0, 0}));
  // Nearer to the bot and hidden from the enemy by the wall.
  EXPECT_FALSE(Map::IsDangerousPoint(*bot, {-5, 0, -20}));
  // Nearer to the bot but in the enemy's sight, past the wall's end.
  EXPECT_TRUE(Map::IsDangerousPoint(*bot, {5, 0, 24}));

  enemy->Robot()->SetHealth(0.f);
  // With the only enemy dead, the point rejected above must pass, so danger is judged from living
  // enemies.
  RunFrames(1);
  EXPECT_FALSE(Map::IsDangerousPoint(*bot, {14, 0, 0})) << "a dead enemy is no danger";

  // The cover search takes only safe points.
  enemy->Robot()->SetHealth(enemy->Robot()->MaxHealth());
  // The enemy is alive again, which makes the first point dangerous once more; the search has to
  // skip it and take the second.
  TheMap()->coverPoints = {{14, 0, 0}, {-5, 0, -20}};
  Vec3 cover;
  ASSERT_TRUE(Map::TryFindCoverPoint(*bot, cover));
  EXPECT_EQ(cover, Vec3(-5, 0, -20));
  TheMap()->coverPoints = {{14, 0, 0}};
  // A failed search does not keep the earlier point but sets the result to zero. Zero is also a
  // place on the map, so callers must go by the returned value.
  EXPECT_FALSE(Map::TryFindCoverPoint(*bot, cover));
  EXPECT_EQ(cover, kZero);
}

TEST_F(TeamBotTest, ALosingBotFetchesASafePowerupOrFleesToSafeCover) {
  struct Case {
    const char* what;
    float collectChance, fleeChance;
    bool withCover;
    State expected;
  };
  // The first case has both chances at 1 and expects Collect, so fetching a power-up comes before
  // fleeing. In the third the only cover point is the dangerous one beside the enemy, so a certain
  // wish to flee still leads nowhere.
  const std::vector<Case> cases = {
      {"collects", 1.f, 1.f, true, State::Collect},
      {"flees", 0.f, 1.f, true, State::Flee},
      {"no safe cover: stays", 0.f, 1.f, false, State::Idle},
      {"no chance: stays", 0.f, 0.f, true, State::Idle},
  };
  Wall({10, 1.5f, 0}, {1, 3, 30});
  for (const Case& c : cases) {
    profile->firstPowerupPickupChanceAtLowHealth = c.collectChance;
    profile->firstFleeChance = c.fleeChance;
    // A bot could otherwise go for the booster just because it sees it; with 0 here, only the
    // choice at low health can send it there.
    profile->powerupPickupChanceWhenSpotted = 0.f;
    const auto bot = Bot("s1", 1, {-20, 1, 0});
    const auto enemy = Bot("s2", 2, {20, 1, 0});
    const auto booster = Spawn("use: boosters/heal", arena);
    booster->SetPosition({-22, 0, -5});  // Near the bot, out of the enemy's sight.
    TheMap()->coverPoints = c.withCover ? std::vector<Vec3>{{-5, 0, -20}} : std::vector<Vec3>{{14, 0, 0}};
    RunFrames(3);
    // The level is not started in this test, so the target is given by hand for the bot to compare
    // its health with.
    bot->SetNearestTarget(enemy);
    const Ref<QZRobot> robot = bot->Robot();
    // The bot decides inside this call: no frame runs before the state is checked. With a maximum
    // of 100 it drops to 30, under both the half mark of 50 and the enemy's 100.
    robot->SetHealth(robot->MaxHealth() * 0.3f);  // Below half, and below the enemy's health.
    EXPECT_EQ(bot->CurrentState(), c.expected) << c.what;
    EXPECT_EQ(bot->IsRunning(), c.expected != State::Idle) << c.what;
    Destroy(bot->object());
    Destroy(enemy->object());
    Destroy(booster);
    RunFrames(1);
  }
}

TEST_F(TeamBotTest, AShuffleKeepsEachTeamOnOneSideInItsColourAndSwapsTheSidesHalfTheTime) {
  std::vector<Ref<SceneObject>> points;
  for (int i = 0; i < 8; ++i) {
    points.push_back(Spawn(fmt::format("{{name: P{}, position: [{}, 0, 0], mesh: boosters/pad}}", i, i), arena));
  }
  const Ref<Material> blue = Content::Load<Material>("materials/glass");
  const Ref<Material> red = Content::Load<Material>("materials/brass");
  // Only the first and the last point get a team's material. After a shuffle the first four must
  // all wear the one and the last four the other.
  points.front()->Get<Renderer>()->SetSharedMaterials({blue});
  points.back()->Get<Renderer>()->SetSharedMaterials({red});
  TheMap()->playerSpawnPoints = points;
  RunFrames(1);
  EXPECT_FALSE(points[0]->IsActive()) << "hidden until the shuffle";

  int swapped = 0;
  constexpr int kShuffles = 200;
  for (int n = 0; n < kShuffles; ++n) {
    // A copy, since the shuffle rearranges the points and the old side is needed for comparison.
    const auto before = Map::PlayerTeam1SpawnPoints();
    Map::ShuffleSpawnPoint();
    const auto& all = Map::PlayerSpawnPoints();
    ASSERT_EQ(all.size(), 8u);
    const auto first = Map::PlayerTeam1SpawnPoints();
    // The first point tells whether the team kept its side; the others must agree with it, or the
    // shuffle has mixed the two halves.
    const bool sameSide = std::find(before.begin(), before.end(), first[0]) != before.end();
    for (const auto& p : first) EXPECT_EQ(std::find(before.begin(), before.end(), p) != before.end(), sameSide);
    if (!sameSide) ++swapped;
    for (size_t i = 0; i < all.size(); ++i) {
      EXPECT_EQ(all[i]->Get<Renderer>()->SharedMaterial(), i < 4 ? blue : red);
      EXPECT_TRUE(all[i]->IsActive());
    }
  }
  // Of 200 even draws about 100 swap, with a standard deviation of about 7, so a margin of 30 is
  // more than four deviations and a fair shuffle hardly ever falls outside it.
  EXPECT_NEAR(swapped, kShuffles / 2, 30);
}

}  // namespace
}  // namespace qz
