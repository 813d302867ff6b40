#include "engine/storage/preferences.h"
#include "game/economy/rewards/pack_reward_so.h"
#include "game/progression/win_streak/win_streak_manager_so.h"
#include "game/shop/piggy/piggy_bank_manager_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using DamagedTimes = EngineTest;

// A damaged store can hold anything where a time was saved: each reader takes it as the beginning of time, every
// frame alike, instead of failing on it.
TEST_F(DamagedTimes, AnUnreadableSavedTimeReadsAsTheBeginningOfTime) {
  const auto pack = Content::Load<PackRewardSO>("shop/free_packs/coins");
  const auto streak = Content::Load<WinStreakManagerSO>("progression/win_streak/manager");
  const auto bank = Content::Load<PiggyBankManagerSO>("shop/piggy_bank/bank");
  for (const char* key : {"Time-FreePack_Coins", "Time-WinStreak", "Time-PiggyBank"}) {
    Preferences::SetString(key, "639082152000000000");
  }
  for (const DateTime read : {pack->LastRewardTime(), streak->LastRewardTime(), bank->LastRewardTime()}) {
    EXPECT_EQ(read.ticks(), 639082152000000000) << "each reads its own saved time";
  }
  for (const char* text : {"garbage", "", "12abc", "-"}) {
    Preferences::SetString("Time-FreePack_Coins", text);
    Preferences::SetString("Time-WinStreak", text);
    Preferences::SetString("Time-PiggyBank", text);
    EXPECT_EQ(pack->LastRewardTime(), DateTime::Min()) << text;
    EXPECT_TRUE(pack->IsGetReward()) << "the pack is simply due: " << text;
    EXPECT_EQ(streak->LastRewardTime(), DateTime::Min()) << text;
    EXPECT_EQ(bank->LastRewardTime(), DateTime::Min()) << text;
  }
}

}  // namespace
}  // namespace qz
