/*
 * Checks the shipped arena data for balance and completeness, without playing a match. Each test
 * walks the ladder that the fixture loads: one compares neighbouring rungs for rising effort and
 * pay, one looks for repeated trophy pictures, and one goes through the opponents' parts, driving
 * profiles, modes and packs. A failure usually means that authored content broke a rule, and the
 * trace or message names the arena concerned.
 */
#include <cmath>

#include "engine/render/texture/sprite.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_wheel_so.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/match/arenas/qz_empty_pvp_arena_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/packs/model/qz_scripted_gacha_packs.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class ShippedArenas : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ladder = Content::Load<PvPTournamentSO>("arenas/ladder/ladder");
  }

  Ref<PvPTournamentSO> ladder;
};

// Adds up the chances of one table. An empty table gives 0, so it fails the check against 1 as
// well.
float SumOfWeights(const MatchmakingProfileTable& table) {
  float sum = 0;
  for (const auto& entry : table.aiProfileRngInfos()) sum += entry.Probability();
  return sum;
}

TEST_F(ShippedArenas, EachClimbTakesLongerAndEachWinPaysMore) {
  ASSERT_EQ(ladder->arenas().size(), 6u);
  EXPECT_TRUE(ladder->arenas()[0]->IsUnlocked());
  float lastWins = 0;
  int lastCoins = 0;
  // Stops one short of the end, because each rung is measured against the next. The last arena
  // thus has no climb of its own to check.
  for (size_t i = 0; i + 1 < ladder->arenas().size(); ++i) {
    const auto arena = ladder->arenas()[i].As<QZPvPArenaSO>();
    const auto next = ladder->arenas()[i + 1].As<QZPvPArenaSO>();
    SCOPED_TRACE(arena->GetDisplayName());
    EXPECT_EQ(arena->index(), static_cast<int>(i));
    EXPECT_FALSE(next->IsUnlocked());
    const int climb = next->RequiredNumOfTrophiesToUnlock() - arena->RequiredNumOfTrophiesToUnlock();
    // Wins needed for the climb, rounded up since part of a win can't be had: 41 trophies at 8 a
    // win is 5.125, so 6 wins. The casts keep integer division from dropping the fraction before
    // ceil sees it, and losses are left out.
    const float wins = std::ceil(static_cast<float>(climb) / static_cast<float>(arena->WonNumOfTrophies()));
    if (i == 0) EXPECT_EQ(wins, 5.f);
    EXPECT_GT(wins, lastWins);
    EXPECT_GT(arena->WonNumOfCoins(), lastCoins);
    EXPECT_LT(arena->LostNumOfTrophies(), arena->WonNumOfTrophies());
    lastWins = wins;
    lastCoins = arena->WonNumOfCoins();
  }
  // A first win buys the first upgrade of a common part.
  EXPECT_GE(ladder->arenas()[0].As<QZPvPArenaSO>()->WonNumOfCoins(), 80);

  const auto beyond = Content::Load<QZEmptyPvPArenaSO>("arenas/beyond");
  // The last of the six rungs has index 5, so this one follows directly after it; its huge trophy
  // threshold keeps it out of reach.
  EXPECT_EQ(beyond->index(), 6);
  EXPECT_GE(beyond->RequiredNumOfTrophiesToUnlock(), 1000000000);
}

// The arena chooser shows each arena's own trophy, never one picture for all.
TEST_F(ShippedArenas, EachShowsATrophyOfItsOwnInTheChooser) {
  std::vector<Ref<Sprite>> trophies;
  for (const auto& each : ladder->arenas()) {
    const auto arena = each.As<QZPvPArenaSO>();
    if (!arena || !arena->BattleBetArenaLogo()) continue;
    EXPECT_EQ(std::ranges::count(trophies, arena->BattleBetArenaLogo()), 0) << arena->GetDisplayName();
    trophies.push_back(arena->BattleBetArenaLogo());
  }
  // Arenas without a logo were skipped above, so this count is what makes a missing picture fail.
  EXPECT_EQ(trophies.size(), ladder->arenas().size());
}

TEST_F(ShippedArenas, OpponentsAreBuiltFromPartsFoundSoFarAndDrivenByAuthoredStyles) {
  for (const Ref<PvPArenaSO>& rung : ladder->arenas()) {
    auto arena = rung.As<QZPvPArenaSO>();
    SCOPED_TRACE(arena->GetDisplayName());
    // The arena with index 0 has number 1 and may use only parts with foundInArena of 1 or less.
    const int number = arena->index() + 1;  // Parts count their arena from 1.
    // The four lists are joined under their common part type so that one loop can check them all.
    // Front parts are checked too, but unlike the other three lists they may be empty.
    std::vector<Ref<QZPartSO>> parts(arena->UpperParts().begin(), arena->UpperParts().end());
    parts.insert(parts.end(), arena->FrontParts().begin(), arena->FrontParts().end());
    parts.insert(parts.end(), arena->ChassisParts().begin(), arena->ChassisParts().end());
    parts.insert(parts.end(), arena->WheelParts().begin(), arena->WheelParts().end());
    EXPECT_FALSE(arena->ChassisParts().empty());
    EXPECT_FALSE(arena->UpperParts().empty());
    EXPECT_FALSE(arena->WheelParts().empty());
    for (const Ref<QZPartSO>& part : parts) EXPECT_LE(part->foundInArena, number) << part->GetDisplayName();
    for (auto* table : {&arena->profileTableNormal(), &arena->profileTablePlayerBias(),
                        &arena->profileTableOpponentBias(), &arena->profileTableNormal_Battle(),
                        &arena->profileTablePlayerBias_Battle(), &arena->profileTableOpponentBias_Battle()}) {
      EXPECT_FLOAT_EQ(SumOfWeights(*table), 1.f);
      // The draw is random, so one could miss an entry that yields no profile; twenty make it
      // likely to show, though not certain.
      for (int draw = 0; draw < 20; ++draw) EXPECT_TRUE(table->GetRandomAIProfile());
    }
    // Every scripted bot must pass the check for Upper_1; an arena with no scripted bots passes as
    // it is.
    for (const ScriptedBot& bot : arena->ScriptedBots()) EXPECT_TRUE(bot.Check(QZPartSlot::Upper_1));
    for (const Mode mode : {Mode::Normal, Mode::Battle, Mode::Boss}) {
      EXPECT_TRUE(arena->ModeConfigs().ContainsKey(mode));
    }
    EXPECT_EQ(arena->PricePoolDistribute().size(), 4u);
    EXPECT_GT(arena->BattleRoyaleEntryFee(), 0.f);
    EXPECT_TRUE(arena->ScriptedGachaBoxes() && arena->ScriptedGachaBoxes()->isRemainPack());
    // Packs won in a match are logged as the match's box.
    ASSERT_TRUE(arena->gachaPackCollection());
    const auto& source = arena->GetReward<RandomGachaPackRewardModule>()->resourceLocationProvider;
    ASSERT_TRUE(source);
    EXPECT_EQ(source->GetLocation(), ResourceLocation::Box);
    EXPECT_EQ(source->GetItemId(), "PvP box");
  }
}

}  // namespace
}  // namespace qz
