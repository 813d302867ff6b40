#include <fstream>

#include "engine/storage/save_file.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/progression/league/league_data_so.h"
#include "game/progression/league/league_data_storage_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// The shipped league over the game's wallet, on a clock the test moves: Wednesday 4 March 2026, 10:00.
class LeagueModel : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartGame();
  }
  void StartGame() {
    Spawn("use: economy/currency_services");
    league = Content::Load<LeagueDataSO>("league/league");
    storage = league->dataStorageSO();
  }
  Ref<CurrencySO> Balance(CurrencyType type) { return CurrencyManager::Instance()->GetCurrencySO(type); }
  void GiveCrowns(float amount) {
    ASSERT_TRUE(Wallet::Transaction(ResourceLocation::League, "").Acquire(CurrencyType::Crown, amount).Commit());
    league->UpdateLocalPlayerData(false);
  }
  std::vector<std::shared_ptr<LeaguePlayer>>& Bots() { return storage->data().m_BotPlayers; }
  std::map<LeagueBotDifficulty, int> Mix() {
    std::map<LeagueBotDifficulty, int> mix;
    for (const auto& bot : Bots()) ++mix[bot->botDifficulty];
    return mix;
  }
  static std::vector<int> Identities(const std::vector<std::shared_ptr<LeaguePlayer>>& bots, size_t from, size_t n) {
    std::vector<int> ids;
    for (size_t i = from; i < from + n && i < bots.size(); ++i) ids.push_back(bots[i]->playerIndex);
    return ids;
  }
  /// The bots best first by what they will hold at the end, as the division's changes keep them.
  std::vector<std::shared_ptr<LeaguePlayer>> ByTotal() {
    auto sorted = Bots();
    std::ranges::stable_sort(sorted, ByTotalThenName);
    return sorted;
  }

  SimulatedClock clock{DateTime(2026, 3, 4, 10, 0)};
  Ref<LeagueDataSO> league;
  Ref<LeagueDataStorageSO> storage;
};

TEST_F(LeagueModel, EachDivisionIsFilledByItsMixWithDistinctBotsThatHaveDoneTheHoursGone) {
  league->ResetLeague();
  ASSERT_EQ(league->divisions().size(), 5u);
  for (size_t d = 0; d < league->divisions().size(); ++d) {
    const LeagueDivision& division = league->divisions()[d];
    storage->data().m_CurrentDivisionIndex = static_cast<int>(d);
    // Staying keeps the lower part of the last division's bots, however many it held, and fills the rest.
    league->RemainInCurrentDivision(false);
    ASSERT_EQ(Bots().size(), static_cast<size_t>(division.m_PlayerPoolCount - 1)) << d;
    for (const auto& [difficulty, count] : Mix()) {
      EXPECT_LE(count, *division.m_BotDifficultyDistribution.Find(difficulty)) << d;
    }
    std::set<int> seen;
    for (const auto& bot : Bots()) {
      EXPECT_TRUE(seen.insert(bot->playerIndex).second) << "bot " << bot->playerIndex << " twice in " << d;
      // Ten whole hours of the day are gone.
      const float expected = std::clamp(
          static_cast<float>(RoundHalfEven(10.f * league->configLeague().m_BotProgressPerHour * bot->botTotalCrowns)),
          0.f, bot->botTotalCrowns);
      EXPECT_EQ(bot->numOfCrowns, expected);
      EXPECT_GE(bot->botTotalCrowns, 0.f);
    }
    EXPECT_EQ(Balance(CurrencyType::Crown)->value(), 0.f);
  }
}

TEST_F(LeagueModel, ABotStartsFromTheHourOfTheDayAndNeverPassesItsTotal) {
  struct Case {
    int hour, minute, hoursGone;
  };
  for (const Case& c : {Case{0, 30, 0}, Case{23, 10, 23}, Case{12, 0, 12}}) {
    clock.Set(DateTime(2026, 3, 4, c.hour, c.minute));
    league->ResetLeague();
    for (const auto& bot : Bots()) {
      const float share = static_cast<float>(c.hoursGone) * league->configLeague().m_BotProgressPerHour;
      EXPECT_EQ(bot->numOfCrowns,
                std::clamp(static_cast<float>(RoundHalfEven(share * bot->botTotalCrowns)), 0.f, bot->botTotalCrowns))
          << c.hour << ":" << c.minute;
    }
  }
  // Growth rounds up, online bots only when asked, and stays within 0 and the total.
  const auto before = Bots()[0]->numOfCrowns;
  Bots()[0]->isOnline = false;
  storage->UpdateBotCrowns(0.5f, [](const LeaguePlayer& bot) { return bot.isOnline; });
  EXPECT_EQ(Bots()[0]->numOfCrowns, before);
  storage->UpdateBotCrowns(1);
  for (const auto& bot : Bots()) EXPECT_EQ(bot->numOfCrowns, bot->botTotalCrowns);
  storage->UpdateBotCrowns(-2);
  for (const auto& bot : Bots()) EXPECT_EQ(bot->numOfCrowns, 0.f);
  storage->UpdateBotCrowns(0.001f);
  for (const auto& bot : Bots()) EXPECT_EQ(bot->numOfCrowns, bot->botTotalCrowns > 0 ? 1.f : 0.f);
}

TEST_F(LeagueModel, TheOnlineDrawSpreadsTwoToFiveBotsOverTheDifficultiesAndNeverAnOfflineOne) {
  league->ResetLeague();
  const LeagueDivision& rookie = league->divisions()[0];
  for (int draw = 0; draw < 30; ++draw) {
    storage->RefreshBotOnlineStatus(rookie);
    int online = 0;
    std::map<LeagueBotDifficulty, int> byDifficulty;
    for (const auto& bot : Bots()) {
      if (!bot->isOnline) continue;
      ++online;
      ++byDifficulty[bot->botDifficulty];
      EXPECT_NE(bot->botDifficulty, LeagueBotDifficulty::Offline);
    }
    EXPECT_GE(online, 2);
    EXPECT_LE(online, 5);
    // Three difficulties are online-capable in the first division: the hardest comes first, none twice before all.
    EXPECT_GE(byDifficulty[LeagueBotDifficulty::Hard], 1);
    for (const auto& [difficulty, count] : byDifficulty) EXPECT_LE(count, 2) << draw;
  }
}

TEST_F(LeagueModel, TheTopRanksMoveUpWithTheBestBotsAndTheRestStayWithTheLowerOnes) {
  league->ResetLeague();
  league->UpdateFinalBotCrows(false);
  // Last with no crowns: the player stays, and keeps the bots that ranked 11 to 19 among themselves.
  EXPECT_FALSE(league->IsLocalPlayerGetPromoted());
  const auto staying = ByTotal();
  league->RemainInCurrentDivision(false);
  EXPECT_EQ(league->GetCurrentDivisionIndex(), 0);
  ASSERT_EQ(Bots().size(), 19u);
  EXPECT_EQ(Identities(Bots(), 0, 9), Identities(staying, 10, 9));

  // First by far: the player moves up with the nine best bots into the larger pool of the next division.
  league->UpdateFinalBotCrows(false);
  GiveCrowns(1'000'000);
  EXPECT_EQ(league->GetLocalPlayerRank(true), 1);
  EXPECT_TRUE(league->IsLocalPlayerGetPromoted());
  const auto promoted = ByTotal();
  league->PromoteToNextDivision();
  EXPECT_EQ(league->GetCurrentDivisionIndex(), 1);
  ASSERT_EQ(Bots().size(), 24u);
  EXPECT_EQ(Identities(Bots(), 0, 9), Identities(promoted, 0, 9));
  EXPECT_EQ(Balance(CurrencyType::Crown)->value(), 0.f);  // A new division starts from no crowns.
  EXPECT_GT(league->GetLocalPlayerRank(true), 1);
}

TEST_F(LeagueModel, RankPIsTheLastToMoveUpAndTheFinalDivisionEndsTheLeague) {
  for (const LeagueDivision& division : league->divisions()) {
    EXPECT_TRUE(division.IsGetPromotedByRank(division.m_PlayerGetPromotedCount));
    EXPECT_FALSE(division.IsGetPromotedByRank(division.m_PlayerGetPromotedCount + 1));
  }
  league->ResetLeague();
  storage->data().m_CurrentDivisionIndex = 4;
  EXPECT_TRUE(league->IsReachFinalDivision());
  league->PromoteToNextDivision();
  EXPECT_TRUE(league->IsLeagueOver());
  EXPECT_EQ(league->GetCurrentDivision(false), nullptr);
  EXPECT_EQ(league->GetCurrentDivision(true), &league->GetFinalDivision());
  // The clock set back once the league is over: only the timers and the week's end start again.
  league->timeLeftUntilLeagueEnds()->SetValue(DateTime(2026, 3, 2));
  league->RemainInCurrentDivision(true);
  EXPECT_TRUE(league->IsLeagueOver());
  EXPECT_EQ(league->timeLeftUntilLeagueEnds()->value(), DateTime(2026, 3, 9));
  EXPECT_FALSE(league->IsDivisionOver());
}

TEST_F(LeagueModel, RewardsGrowByDivisionWithAPackOnlyForTheTopThree) {
  float previous[3] = {0, 0, 0};
  for (const LeagueDivision& division : league->divisions()) {
    const int ranks[] = {1, 2, 4};
    for (int level = 0; level < 3; ++level) {
      const RewardGroupInfo* reward = division.GetRewardInfoByRank(ranks[level]);
      ASSERT_NE(reward, nullptr) << division.displayName();
      EXPECT_EQ(reward->generalItems.empty(), level == 2) << division.displayName() << " rank " << ranks[level];
      const auto* coins = reward->currencyItems.Find(CurrencyType::Standard);
      ASSERT_NE(coins, nullptr);
      EXPECT_GT(coins->value, previous[level]) << division.displayName();
      previous[level] = coins->value;
    }
    EXPECT_EQ(division.GetRewardInfoByRank(3), division.GetRewardInfoByRank(2));
    EXPECT_EQ(division.GetRewardInfoByRank(10), division.GetRewardInfoByRank(4));
    EXPECT_EQ(division.GetRewardInfoByRank(11), nullptr);
    EXPECT_EQ(division.GetRewardInfoByRank(0), nullptr);
  }
  // Each week pays a division's reward once under its own key.
  league->ResetLeague();
  EXPECT_NE(league->RewardClaimKey(0), league->RewardClaimKey(1));
  const std::string thisWeek = league->RewardClaimKey(0);
  clock.Advance(TimeSpan::FromDays(7));
  league->ResetLeague();
  EXPECT_NE(league->RewardClaimKey(0), thisWeek);
}

TEST_F(LeagueModel, TheDivisionItsBotsAndTheirCrownsComeBackAfterARestart) {
  league->ResetLeague();
  league->Unlock();
  storage->data().m_CurrentDivisionIndex = 3;
  league->RemainInCurrentDivision(false);
  GiveCrowns(42);
  storage->Save();
  struct Seen {
    int index;
    LeagueBotDifficulty difficulty;
    float crowns, total;
    bool operator==(const Seen&) const = default;
  };
  auto seen = [&] {
    std::vector<Seen> out;
    for (const auto& bot : Bots()) {
      out.push_back({bot->playerIndex, bot->botDifficulty, bot->numOfCrowns, bot->botTotalCrowns});
    }
    return out;
  };
  const std::vector<Seen> before = seen();
  ASSERT_EQ(before.size(), static_cast<size_t>(league->divisions()[3].m_PlayerPoolCount - 1));
  Restart();
  StartGame();
  EXPECT_TRUE(league->IsUnlocked());
  EXPECT_EQ(league->GetCurrentDivisionIndex(), 3);
  EXPECT_TRUE(seen() == before);
  EXPECT_EQ(Balance(CurrencyType::Crown)->value(), 42.f);
}

// The day's end as its screens run it: the reward is owed and the player moves up, which takes the crowns; the game
// is stopped before the reward's opening, or after its claim but before the league settles it.
TEST_F(LeagueModel, ARewardOwedAtTheDaysEndIsPaidOnceWhereverTheGameStops) {
  league->ResetLeague();
  league->Unlock();
  storage->Save();
  league->UpdateFinalBotCrows(false);
  GiveCrowns(100'000);
  const int rank = league->GetLocalPlayerRank(true);
  ASSERT_EQ(rank, 1);
  const std::string key = league->RewardClaimKey(0);
  league->OweReward(key, 0, rank);
  league->PromoteToNextDivision();
  ASSERT_EQ(Balance(CurrencyType::Crown)->value(), 0.f);

  // Stopped before the opening: the new division and the reward both come back, though the crowns are gone.
  Restart();
  StartGame();
  EXPECT_EQ(league->GetCurrentDivisionIndex(), 1);
  EXPECT_EQ(Balance(CurrencyType::Crown)->value(), 0.f);
  EXPECT_FALSE(league->IsDivisionOver());
  std::string owedKey;
  const RewardGroupInfo* owed = league->OwedReward(owedKey);
  EXPECT_EQ(owed, league->divisions()[0].GetRewardInfoByRank(1));
  EXPECT_EQ(owedKey, key);

  // Stopped after the claim, before the league forgot it: nothing is owed twice.
  ASSERT_TRUE(
      Wallet::Transaction(ResourceLocation::League, "").Acquire(CurrencyType::Standard, 300).Claim(key).Commit());
  Restart();
  StartGame();
  EXPECT_EQ(league->OwedReward(owedKey), nullptr);

  // A rank that wins nothing owes nothing; one paid and settled stays settled.
  league->OweReward(league->RewardClaimKey(1), 1, 25);
  EXPECT_EQ(league->OwedReward(owedKey), nullptr);
  league->OweReward("league/other", 1, 2);
  storage->Save();
  league->SettleReward("league/other");
  storage->Save();
  Restart();
  StartGame();
  EXPECT_EQ(league->OwedReward(owedKey), nullptr);
}

// The new division's record saved, the game stopped before the clock and the crowns of the preferences followed.
TEST_F(LeagueModel, ADivisionStartThatReachedOnlyItsRecordIsFinishedOnTheNextStart) {
  league->ResetLeague();
  league->Unlock();
  const auto division = league->timeLeftUntilDivisionEnds();
  const DateTime ended = division->LastRewardTime();
  clock.Advance(TimeSpan::FromDays(1));
  GiveCrowns(500);
  league->PromoteToNextDivision();
  const DateTime started = division->LastRewardTime();
  ASSERT_GT(started, ended);
  // What the preferences held before the start.
  division->SetLastRewardTime(ended);
  GiveCrowns(500);
  Restart();
  StartGame();
  ASSERT_TRUE(league->IsDivisionOver());
  league->FinishInterruptedDivisionStart();
  EXPECT_EQ(league->timeLeftUntilDivisionEnds()->LastRewardTime(), started);
  EXPECT_FALSE(league->IsDivisionOver());
  EXPECT_EQ(Balance(CurrencyType::Crown)->value(), 0.f);
  EXPECT_EQ(league->GetCurrentDivisionIndex(), 1);
  // A start the preferences hold already is left alone.
  GiveCrowns(30);
  league->FinishInterruptedDivisionStart();
  EXPECT_EQ(Balance(CurrencyType::Crown)->value(), 30.f);
}

TEST_F(LeagueModel, ADamagedSaveStartsTheDefaultRecordAndKeepsTheWallet) {
  league->ResetLeague();
  league->Unlock();
  storage->data().m_CurrentDivisionIndex = 2;
  storage->Save();
  ASSERT_TRUE(Wallet::Transaction(ResourceLocation::League, "").Acquire(CurrencyType::Standard, 777).Commit());
  const float coins = Balance(CurrencyType::Standard)->value();
  for (const char* suffix : {"", ".bak"}) {
    std::ofstream(dataDir() / "saves" / (std::string("league") + suffix), std::ios::trunc) << "{\"Data\": [tru";
  }
  Restart();
  StartGame();
  EXPECT_FALSE(league->IsUnlocked());
  EXPECT_EQ(league->GetCurrentDivisionIndex(), 0);
  EXPECT_TRUE(Bots().empty());
  EXPECT_EQ(Balance(CurrencyType::Standard)->value(), coins);
  // The league can start again over the default record.
  league->ResetLeague();
  EXPECT_EQ(Bots().size(), 19u);
}

}  // namespace
}  // namespace qz
