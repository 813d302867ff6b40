#include <map>

#include "engine/core/math/random.h"
#include "game/ai/duel_bot_fixture.h"

namespace qz {
namespace {

constexpr float kStep = 0.25f;

/// What one duel against a standing player showed.
struct Duel {
  float firstDamage = kInfinity;  ///< Seconds from the start until the player was first hurt.
  float longestStuck = 0.f;       ///< Seconds the bot stood within a unit of one place without hurting anyone.
  std::map<std::string, int> entries;
};

class DuelBotSeedTest : public DuelBotTest, public ::testing::WithParamInterface<uint64_t> {
 protected:
  Duel Play(std::string_view stage, std::string_view profile, float seconds) {
    Stage(stage);
    const Ref<QZRobot> player = Player(SpawnPoint(0));
    // It neither shoots back nor dies, so that the bot's whole fight can be watched.
    player->SetDisarmed(true);
    const Ref<AIBotController> bot = Bot("bot", SpawnPoint(2), profile, kBack);
    RunFrames(2);
    StartLevel();
    Duel duel;
    Vec3 anchor = bot->OwnPoint();
    float anchorTime = 0.f;
    float health = player->Health();
    std::string state;
    for (float t = 0.f; t < seconds; t += kStep) {
      RunSeconds(kStep);
      // A bot that throws itself out of the arena has lost the duel, and a wreck is not stuck.
      if (bot->Robot()->IsDead()) break;
      const std::string now = StateOf(bot);
      if (now != state) ++duel.entries[state = now];
      const bool hurt = player->Health() < health;
      if (player->HealthPercentage() < 0.5f) player->SetHealth(player->MaxHealth());
      health = player->Health();
      if (hurt && duel.firstDamage == kInfinity) duel.firstDamage = t + kStep;
      if (hurt || Length(bot->OwnPoint() - anchor) > 1.f) {
        anchor = bot->OwnPoint();
        anchorTime = t + kStep;
      }
      duel.longestStuck = std::max(duel.longestStuck, t + kStep - anchorTime);
    }
    return duel;
  }
};

TEST_P(DuelBotSeedTest, TheBotReachesAndHurtsAStandingPlayerSoonAndIsNeverStuck) {
  // Each stage twice: the plain ones and those with pads and grounds.
  static constexpr std::string_view kStages[] = {
      "stages/duel/scrapyard",       "stages/duel/desert",           "stages/duel/ice",
      "stages/duel/foundry",         "stages/duel/harbour",          "stages/duel/neon_roof",
      "stages/duel/scrapyard_lanes", "stages/duel/desert_dunes",     "stages/duel/ice_rink",
      "stages/duel/foundry_springs", "stages/duel/harbour_mudflats", "stages/duel/neon_roof_speedway"};
  Random() = RandomSource(GetParam());
  const std::string_view stage = kStages[GetParam() % std::size(kStages)];
  const Duel duel = Play(stage, "medium", 40.f);
  std::string states;
  for (const auto& [name, count] : duel.entries) states += fmt::format(" {}:{}", name, count);
  fmt::print("{} seed {}: first damage {:.2f} s, longest stuck {:.2f} s, states{}\n", stage, GetParam(),
             duel.firstDamage, duel.longestStuck, states);
  EXPECT_LE(duel.firstDamage, 15.f);
  EXPECT_LT(duel.longestStuck, 5.f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DuelBotSeedTest, ::testing::Range<uint64_t>(1, 25));

}  // namespace
}  // namespace qz

namespace qz {
namespace {

// The hardest driver against the easiest, in the same robot, over the stages: the health left after a minute, or
// the survivor, decides.
TEST_F(DuelBotTest, TheHardestProfileBeatsTheEasiestInMostFights) {
  static constexpr std::string_view kStages[] = {"stages/duel/scrapyard", "stages/duel/desert",
                                                 "stages/duel/ice",       "stages/duel/foundry",
                                                 "stages/duel/harbour",   "stages/duel/neon_roof"};
  int hardWins = 0, easyWins = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random() = RandomSource(seed);
    const Ref<SceneObject> stage = Stage(kStages[seed % std::size(kStages)]);
    const bool swap = seed % 2 == 0;  // Each side of the stage in turn.
    const Ref<AIBotController> hard =
        Bot("bot", SpawnPoint(swap ? 2 : 0), "insane", swap ? kBack : kForward, swap ? "EnemyPart" : "PlayerPart", 1);
    const Ref<AIBotController> easy =
        Bot("bot2", SpawnPoint(swap ? 0 : 2), "noob", swap ? kForward : kBack, swap ? "PlayerPart" : "EnemyPart", 0);
    RunFrames(2);
    StartLevel();
    for (float t = 0.f; t < 60.f && !hard->Robot()->IsDead() && !easy->Robot()->IsDead(); t += kStep) RunSeconds(kStep);
    const float hardLeft = hard->Robot()->HealthPercentage(), easyLeft = easy->Robot()->HealthPercentage();
    fmt::print("seed {}: hard {:.2f} easy {:.2f}\n", seed, hardLeft, easyLeft);
    if (hardLeft > easyLeft) ++hardWins;
    if (easyLeft > hardLeft) ++easyWins;
    for (const Ref<AIBotController>& bot : {hard, easy}) DestroyNow(bot->object());
    DestroyNow(stage);
    RunFrames(1);
  }
  fmt::print("hard {} : easy {}\n", hardWins, easyWins);
  EXPECT_GT(hardWins, 10) << "more than half of the fights";
}

}  // namespace
}  // namespace qz
