/*
 * Plays whole team matches with fixed random seeds and checks that the outcome is lively and
 * roughly even. PlayMatch builds the stage, spawns eight bots and then samples them every quarter
 * of a second, working out damage, deaths, respawns and distance from the change since the last
 * sample. The totals come back as one Score, which the parameterised test prints and holds against
 * wide limits.
 */
#include <fmt/format.h>

#include <map>

#include "engine/core/math/random.h"

#include "game/ai/team_bot_fixture.h"

namespace qz {
namespace {

/// Four against four on a walled stage with cover and two heal pads, for 90 seconds of game time, a wreck coming back
/// at its spawn point 3 seconds after it died.
class TeamMatchTest : public TeamBotTest {
 protected:
  struct Score {
    // Indexed by team number, 1 or 2, so slot 0 stays empty; the same goes for the kills.
    float damageDealt[3] = {};
    int kills[3] = {};
    int unclaimedDeaths = 0;
    // Starts at infinity so that the first distance compared replaces it.
    float leastTravel = kInfinity;
    std::map<BotController::BotState, int> entries;  ///< Of all bots.
  };

  Score PlayMatch(uint64_t seed) {
    // Seeded before anything is spawned, so the random draws of the setup and of the match both
    // follow from the seed.
    engine::Random() = engine::RandomSource(seed);
    Spawn("use: weapons/bullet_pool");
    Spawn("use: boosters/booster_services");
    for (const Vec3& at : {Vec3{-8, 1.5f, -10}, Vec3{8, 1.5f, 10}, Vec3{0, 1.5f, 0}}) Wall(at, {2, 3, 8});
    // Each side's bunkers: a wall towards the middle with a hiding place behind it.
    for (const Vec3& at : {Vec3{-17, 1.5f, -19}, Vec3{-17, 1.5f, 19}, Vec3{17, 1.5f, -19}, Vec3{17, 1.5f, 19}}) {
      Wall(at, {6, 3, 6});
    }
    for (const Vec3& at : {Vec3{-15, 0, 0}, Vec3{15, 0, 0}, Vec3{0, 0, 20}, Vec3{0, 0, -20}}) {
      TheMap()->patrolPoints.push_back(Spawn(fmt::format("position: [{}, 0, {}]", at.x, at.z), arena));
    }
    TheMap()->coverPoints = {{-8, 0, -16}, {-8, 0, -4},      {8, 0, 4},       {8, 0, 16},      {-3, 0, 0},
                             {3, 0, 0},    {-20.5f, 0, -22}, {-20.5f, 0, 22}, {20.5f, 0, -22}, {20.5f, 0, 22}};
    for (const Vec3& at : {Vec3{0, 0, 12}, Vec3{0, 0, -12}}) Spawn("use: boosters/heal", arena)->SetPosition(at);

    std::vector<Ref<BotController>> bots;
    std::vector<Vec3> spawns, last;
    // A negative deadSince means alive; otherwise it holds the time at which the death was
    // noticed.
    std::vector<float> travel(8, 0.f), deadSince(8, -1.f), health(8, 0.f);
    for (int i = 0; i < 8; ++i) {
      const int team = i < 4 ? 1 : 2;
      // The teams line up at x = -24 and x = 24, with z at -12, -4, 4 and 12.
      const Vec3 at{team == 1 ? -24.f : 24.f, 1.f, -12.f + 8.f * static_cast<float>(i % 4)};
      bots.push_back(Bot(fmt::format("s{}", i + 1), team, at));
      spawns.push_back(at);
    }
    RunFrames(2);
    StartLevel();
    for (int i = 0; i < 8; ++i) {
      last.push_back(bots[i]->GetTargetPoint());
      health[i] = bots[i]->CurrentHealth();
    }

    Score score;
    constexpr float kStep = 0.25f;
    for (float t = 0.f; t < 90.f; t += kStep) {
      RunSeconds(kStep);
      for (int i = 0; i < 8; ++i) {
        const Ref<QZRobot> robot = bots[i]->Robot();
        const int enemyTeam = i < 4 ? 2 : 1;
        // Damage is the drop in health between two samples, credited to the other team whoever
        // caused it: from 100 to 70 gives 30. A rise adds nothing.
        if (robot->Health() < health[i]) score.damageDealt[enemyTeam] += health[i] - robot->Health();
        // The second condition lets a wreck count once, although it stays dead for many samples.
        if (robot->IsDead() && deadSince[i] < 0.f) {
          deadSince[i] = t;
          const Ref<QZRobot> killer = robot->LastRobotCauseDamageToMe();
          // Without a known attacker, or when the robot was its own last attacker, the death is
          // credited to no team.
          if (killer && killer != robot) {
            ++score.kills[killer->object()->Get<BotController>()->TeamId()];
          } else {
            ++score.unclaimedDeaths;
          }
        }
        // A death noticed at t = 10 is undone at t = 13, twelve samples later. Steps of 0.25 are
        // exact in binary, so the comparison does not suffer from rounding.
        if (deadSince[i] >= 0.f && t - deadSince[i] >= 3.f) {
          deadSince[i] = -1.f;
          robot->DestroyRobot();
          robot->object()->SetPosition(spawns[i]);
          robot->BuildRobot(false);
          robot->SetHealth(robot->MaxHealth());
          bots[i]->StartStateMachine();
          // Without this the jump from the wreck back to the spawn point would count as distance
          // driven.
          last[i] = bots[i]->GetTargetPoint();
        }
        if (deadSince[i] < 0.f) {
          travel[i] += Length(bots[i]->GetTargetPoint() - last[i]);
          last[i] = bots[i]->GetTargetPoint();
        }
        // Stored after a possible respawn, so the next sample measures from the restored health.
        health[i] = robot->Health();
      }
    }
    for (float distance : travel) score.leastTravel = std::min(score.leastTravel, distance);
    for (const auto& bot : bots) {
      // Every state gets an entry, even with a sum of 0, so the test can use at() without
      // throwing.
      for (const auto state : EnumValues<BotController::BotState>()) score.entries[state] += bot->StateCount(state);
    }
    return score;
  }
};

class TeamMatchSeedTest : public TeamMatchTest, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(TeamMatchSeedTest, EveryBotMovesEveryTeamDealsDamageAndTheKillsAreNotOneSided) {
  using State = BotController::BotState;
  const Score score = PlayMatch(GetParam());
  fmt::print(
      "seed {}: kills {}:{}, unclaimed deaths {}, damage {:.0f}:{:.0f}, least travel {:.0f} m, patrols {}, "
      "attacks {}, flights {}, collections {}\n",
      GetParam(), score.kills[1], score.kills[2], score.unclaimedDeaths, score.damageDealt[1], score.damageDealt[2],
      score.leastTravel, score.entries.at(State::Patrol), score.entries.at(State::Attack),
      score.entries.at(State::Flee), score.entries.at(State::Collect));
  EXPECT_GT(score.leastTravel, 20.f) << "every bot drives about";
  EXPECT_GT(score.damageDealt[1], 0.f);
  EXPECT_GT(score.damageDealt[2], 0.f);
  EXPECT_GT(score.kills[1], 0);
  EXPECT_GT(score.kills[2], 0);
  // The stronger side may have twice the weaker side's kills plus 2: against 3 kills, 8 pass and 9
  // fail. The 2 leaves room when the counts are small.
  EXPECT_LE(std::max(score.kills[1], score.kills[2]), 2 * std::min(score.kills[1], score.kills[2]) + 2)
      << "close enough to care about";
  for (const State state : {State::Patrol, State::Seek, State::Attack, State::Flee, State::Collect}) {
    EXPECT_GT(score.entries.at(state), 0) << static_cast<int>(state);
  }
}

// Each seed becomes a test of its own, so a failure names the match that can be replayed.
INSTANTIATE_TEST_SUITE_P(Seeds, TeamMatchSeedTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace qz
