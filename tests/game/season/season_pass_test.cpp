/*
 * Draws a season's reward tree for a fixed first day, credits season tokens through a wallet
 * transaction, opens milestones against that balance and claims their rewards, then reads the
 * season record, the balances and the claim keys. Coins, tokens and claim keys outlive the
 * season's own record, and several tests rest on that by restarting with an older or damaged
 * record. Where a reward is expected to pay, TryUnlockMilestones runs after Earn and before the
 * claim.
 */
#include <fstream>

#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/missions/generator/mission_manager.h"
#include "game/missions/storage/mission_saved_data_so.h"
#include "game/packs/packs_events.h"
#include "game/season/model/season_pass_manager.h"
#include "game/season/model/season_pass_so.h"
#include "game/season/season_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// The shipped season over the game's services, the opening included, on a clock the test moves.
class SeasonTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartGame();
  }
  // Kept apart from SetUp because a test that calls Restart must run it again, to spawn the
  // services and take fresh references to the season and its tokens.
  void StartGame() {
    Spawn("use: economy/currency_services");
    Spawn("use: packs/pack_opening");
    season = Content::Load<SeasonPassSO>("season/season");
    tokens = season->seasonCurrency();
  }
  Ref<CurrencySO> Balance(CurrencyType type) { return CurrencyManager::Instance()->GetCurrencySO(type); }
  // A failed commit marks the test as failed but returns from this helper alone, so the calling
  // test carries on without the tokens.
  void Earn(float amount) {
    ASSERT_TRUE(Wallet::Transaction(ResourceLocation::Season, "").Acquire(tokens, amount).Commit());
  }
  // InitRewardTree draws a tree whose index differs from the stored one, so the index has to be
  // set before the call.
  void NewSeason(DateTime first) {
    season->data().SetFirstDayOfSeason(first);
    season->data().seasonTreeIndex = 1;  // So the first tree is drawn.
    season->InitRewardTree();
  }

  SimulatedClock clock{DateTime(2026, 3, 4, 10, 0)};
  Ref<SeasonPassSO> season;
  Ref<CurrencySO> tokens;
};

TEST_F(SeasonTest, TheCalendarEndsTwoDaysBeforeTheMonthAndTurnsAtItsMiddle) {
  struct Case {
    DateTime first, last, half;
  };
  // The last day is the first of the next month less two days: 1 February gives 30 January, 1
  // March 2028 gives 28 February. The middle fits half the distance from first to last day, a tie
  // going to the even number: 29 days in January give 14.5, so 14, the 15th; 27 days in February
  // 2028 give 13.5, so 14, the 15th as well.
  for (const Case& c :
       {Case{{2026, 1, 1}, {2026, 1, 30}, {2026, 1, 15}}, Case{{2026, 2, 1}, {2026, 2, 27}, {2026, 2, 14}},
        Case{{2028, 2, 1}, {2028, 2, 28}, {2028, 2, 15}}, Case{{2026, 4, 1}, {2026, 4, 29}, {2026, 4, 15}}}) {
    season->data().SetFirstDayOfSeason(c.first);
    EXPECT_EQ(season->GetLastDay(), c.last);
    EXPECT_EQ(season->GetNextMissionHalfSeason(), c.half);
    EXPECT_EQ(season->GetSeasonIndex(), c.first.Month());
    season->data().passedHalfSeason = c.half;
    EXPECT_EQ(season->GetNextMissionHalfSeason(), c.last);  // Once per season.
  }
  // The next season's pre-season begins as this one ends.
  season->data().SetFirstDayOfSeason({2026, 2, 1});
  EXPECT_EQ(season->GetStartPreSeasonDay(), DateTime(2026, 1, 30));
}

TEST_F(SeasonTest, TokensOpenMilestonesInOrderAndEachTrackPaysOnce) {
  NewSeason({2026, 3, 1});
  ASSERT_EQ(season->milestones().size(), 30u);
  const auto& first = season->milestones()[0];
  EXPECT_FALSE(first->TryClaim(false));  // Locked.
  // Exactly the required amount is enough to open the first milestone, and it leaves the second
  // one locked.
  Earn(first->requiredAmount);
  EXPECT_TRUE(season->TryUnlockMilestones(true));
  EXPECT_TRUE(first->Unlocked());
  EXPECT_FALSE(season->milestones()[1]->Unlocked());

  const float coins = Balance(CurrencyType::Standard)->value();
  // The claim is measured on the coin balance, so a reward of another type would make the next
  // checks meaningless.
  ASSERT_EQ(first->freeReward.type, RewardType::Coins);
  ASSERT_TRUE(first->TryClaim(false));
  EXPECT_EQ(Balance(CurrencyType::Standard)->value(), coins + first->freeReward.amount);
  EXPECT_FALSE(first->TryClaim(false));
  EXPECT_EQ(Balance(CurrencyType::Standard)->value(), coins + first->freeReward.amount);
  EXPECT_TRUE(Wallet::IsClaimed(first->ClaimKey(false)));

  // The premium track waits for the pass; a box reward of two opens two boxes.
  EXPECT_FALSE(season->isPurchased());
  const auto vault = std::ranges::find_if(season->milestones(), [](const auto& m) {
    return m->premiumReward.type == RewardType::Ultra_Boxes && m->premiumReward.amount == 2;
  });
  // Has to stop the test here, since the next line dereferences the iterator.
  ASSERT_NE(vault, season->milestones().end());
  EXPECT_EQ((*vault)->GetPacks(true).size(), 2u);
}

TEST_F(SeasonTest, AClaimMadeBeforeAKillStaysClaimedWhenTheRecordOnDiskIsOlder) {
  NewSeason({2026, 3, 1});
  season->Save();
  Earn(100);
  season->TryUnlockMilestones(false);
  ASSERT_TRUE(season->milestones()[0]->TryClaim(false));
  Restart();  // The season's record was saved before the claim.
  StartGame();
  // The loaded record knows of no claim, so the claimed state has to come from what the claim
  // itself stored; the wallet keeps its key.
  season->Load();
  EXPECT_TRUE(season->milestones()[0]->ClaimedFree());
  EXPECT_FALSE(season->milestones()[0]->TryClaim(false));
}

TEST_F(SeasonTest, TheFirstClaimHintStaysUntilARewardIsReallyClaimed) {
  NewSeason({2026, 3, 1});
  EXPECT_FALSE(season->data().firstTimeEarnReward);  // Building the track claims nothing.
  Earn(season->milestones()[0]->requiredAmount);
  season->TryUnlockMilestones(false);
  EXPECT_FALSE(season->data().firstTimeEarnReward);
  ASSERT_TRUE(season->milestones()[0]->TryClaim(false));
  EXPECT_TRUE(season->data().firstTimeEarnReward);
}

TEST_F(SeasonTest, ADamagedSeasonFileStartsTheDefaultRecordAndKeepsTheWallet) {
  NewSeason({2026, 3, 1});
  Earn(100);
  season->TryUnlockMilestones(false);
  ASSERT_TRUE(season->milestones()[0]->TryClaim(false));
  season->Save();
  const float coins = Balance(CurrencyType::Standard)->value();
  // With a balance of zero, the later comparison could not tell a kept wallet from an emptied one.
  ASSERT_GT(coins, 0.f);
  // Both the file and its backup are overwritten, so neither can supply the old record. Each
  // stream is a temporary that closes at the end of its statement, which puts the text on disk
  // before Restart.
  for (const char* file : {"season", "season.bak"}) {
    std::ofstream(dataDir() / "saves" / file, std::ios::trunc) << "\x01{\"data\": [nul";
  }
  Restart();
  StartGame();
  EXPECT_EQ(season->data().state, SeasonPassState::None);
  EXPECT_TRUE(season->data().MilestoneStates.empty());
  EXPECT_TRUE(season->data().isNewUser);
  EXPECT_EQ(Balance(CurrencyType::Standard)->value(), coins);
  EXPECT_EQ(tokens->value(), 100.f);
  // The same season drawn again over the default record: its first reward stays paid, by its key.
  NewSeason({2026, 3, 1});
  // The 100 tokens are still held and open the milestone again. Without this call the refusal
  // below could come from a locked milestone instead of the paid key.
  season->TryUnlockMilestones(false);
  EXPECT_FALSE(season->milestones()[0]->TryClaim(false));
  EXPECT_EQ(Balance(CurrencyType::Standard)->value(), coins);
}

TEST_F(SeasonTest, ClaimAllPaysEveryReachedRewardOnceAndOnlyThePassHoldersPremiumOnes) {
  NewSeason({2026, 3, 1});
  Earn(season->milestones()[2]->requiredAmount);
  season->TryUnlockMilestones(false);
  // One reward is taken beforehand, so ClaimAll meets a mix of claimed and unclaimed milestones.
  ASSERT_TRUE(season->milestones()[0]->TryClaim(false));
  int openings = 0;
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, season.get(), [&] { ++openings; });
  ASSERT_TRUE(season->ClaimAll());
  // The rewards of one ClaimAll share a single opening. The call that finds nothing to pay adds
  // none, so the count is 2 after the premium round.
  EXPECT_EQ(openings, 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(season->milestones()[i]->ClaimedFree()) << i;
    EXPECT_FALSE(season->milestones()[i]->ClaimedPremium()) << i;
  }
  EXPECT_FALSE(season->milestones()[3]->ClaimedFree());
  EXPECT_FALSE(season->ClaimAll());
  // The pass makes the premium rewards of milestones reached earlier claimable at once, with no
  // new tokens.
  season->PurchaseSeasonPass();
  ASSERT_TRUE(season->ClaimAll());
  EXPECT_TRUE(season->milestones()[2]->ClaimedPremium());
  EXPECT_EQ(openings, 2);
}

TEST_F(SeasonTest, ANewSeasonNeverDrawsTheTreeOfTheSeasonBefore) {
  // A draw that ignored the index before it could still differ once by chance; twelve in a row
  // make a repeat likely to show.
  for (int i = 0; i < 12; ++i) {
    const int before = season->data().seasonTreeIndex;
    season->InitRewardTree();
    EXPECT_NE(season->data().seasonTreeIndex, before);
  }
}

}  // namespace
}  // namespace qz
