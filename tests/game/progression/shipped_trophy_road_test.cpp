/*
 * Plays the shipped trophy road with the shipped wallet and arenas. One test follows a player
 * through five wins, a claim, a save and a restart, and the other walks the road's data for order
 * and fitting rewards. Both start from StartGame, which loads the road only after the wallet's
 * manager and the best-medals tracker are there.
 */
#include "game/economy/currency_manager.h"
#include "game/economy/shop/shop_product_so.h"
#include "game/items/parts/qz_part_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/packs/cards/gacha_card.h"
#include "game/packs/model/gacha_pack.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class ShippedTrophyRoad : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartGame();
  }

  // Also serves as the restart in the middle of a test: the asset references are fetched anew, and
  // progress comes back only as far as it was saved.
  void StartGame() {
    Restart();
    Spawn("components: [{CurrencyManager: {currencySODictionary: economy/currencies/wallet}}, QZGachaCardGenerator]");
    Content::Load<HighestAchievedPPrefFloatTracker>("trophy_road/best_medals");
    road = Content::Load<QZTrophyRoadSO>("trophy_road/road");
    road->Load();
  }

  Ref<QZPvPArenaSO> Arena(const std::string& name) { return Content::Load<QZPvPArenaSO>("arenas/arenas/" + name); }
  float Balance(CurrencyType type) { return CurrencyManager::Instance()->GetCurrencySO(type)->value(); }

  Ref<QZTrophyRoadSO> road;
};

TEST_F(ShippedTrophyRoad, FiveWinsOpenTheDesertAndTheFirstRewardsAreKept) {
  // The medals and coins of five wins; the pack that each also brings is the opening's business.
  const auto money = [](const RewardModule& reward) { return dynamic_cast<const CurrencyRewardModule*>(&reward); };
  for (int win = 0; win < 5; ++win) Arena("scrapyard")->GrantRewards(money);
  road->TryUnlockingArenas();
  road->TryUnlockMilestones(true);
  EXPECT_EQ(Content::Load<PvPArenaVariable>("arenas/ladder/chosen_arena")->value(), Arena("desert"));
  // The index counts from zero, so 1 is the second arena.
  EXPECT_EQ(Content::Load<IntVariable>("packs/progress/highest_arena_index")->value(), 1);  // Desert packs now.
  EXPECT_EQ(road->GetClaimableCount(), 5);

  // Read after the wins, so that the difference below is the milestone's coins alone.
  const float coins = Balance(CurrencyType::Standard);
  const GachaCardList cards = road->ArenaSections()[0].milestones[0].GetCards();
  ASSERT_TRUE(road->ArenaSections()[0].milestones[0].TryClaimCards(cards));
  for (const Ref<GachaCard>& card : cards) card->GrantReward();  // What the opening does.
  ReleaseCards(cards);
  EXPECT_EQ(Balance(CurrencyType::Standard), coins + 100);

  road->Save();
  // The five wins brought 150 medals. Spending 100 leaves 50, too few to open the desert again, so
  // after the restart it can only be open because that was remembered.
  CurrencyManager::Instance()->Spend(CurrencyType::Medal, 100, ResourceLocation::PvP, "");
  StartGame();
  road->TryUnlockingArenas();
  EXPECT_TRUE(road->ArenaSections()[0].milestones[0].claimed);
  // One of the five was claimed before the save.
  EXPECT_EQ(road->GetClaimableCount(), 4);
  EXPECT_EQ(Content::Load<CurrentHighestArenaVariable>("arenas/ladder/highest_arena")->value(), Arena("desert"));
  EXPECT_EQ(Balance(CurrencyType::Medal), 50.f);
}

TEST_F(ShippedTrophyRoad, MilestonesRiseWithinTheirArenaAndRewardWhatItsPacksCouldDrop) {
  ASSERT_EQ(road->ArenaSections().size(), 7u);
  // Not reset between sections, so the amounts must rise along the whole road and not just within
  // an arena. Starting at -1 lets a first milestone at 0 pass.
  float last = -1;
  for (size_t i = 0; i < road->ArenaSections().size(); ++i) {
    const auto& section = road->ArenaSections()[i];
    SCOPED_TRACE(section.arenaSO->GetDisplayName());
    // The seventh section only closes the road, so the sixth (i = 5) has no next arena to stay
    // below.
    const bool lastRealArena = i + 2 == road->ArenaSections().size();
    for (const auto& milestone : section.milestones) {
      EXPECT_GT(milestone.requiredAmount, last);
      EXPECT_GE(milestone.requiredAmount, section.GetRequiredMedals());
      if (!lastRealArena) EXPECT_LT(milestone.requiredAmount, road->ArenaSections()[i + 1].GetRequiredMedals());
      ASSERT_TRUE(milestone.reward);
      for (const auto& [item, amount] : milestone.reward->generalItems) {
        // Cards of a random part draw among the parts that the arena or one before it brings.
        // A pack is the arena's own or one before it.
        const Ref<GachaCard_RandomPart> randomPart = item.As<GachaCard_RandomPart>();
        const Ref<QZGachaPack> pack = item.As<QZGachaPack>();
        // A reward item is a random part card, a pack or else a part itself; another kind would
        // need its own branch here.
        const int foundIn = randomPart ? randomPart->foundInArena
                            : pack     ? pack->arenaIndex()
                                       : item.As<QZPartSO>()->foundInArena;
        // Arenas are counted from one here and sections from zero: section 0 admits only items of
        // arena 1.
        EXPECT_LE(foundIn, static_cast<int>(i) + 1) << item->GetDisplayName();
        EXPECT_GT(amount.value, 0.f);
      }
      last = milestone.requiredAmount;
    }
  }
  EXPECT_TRUE(road->ArenaSections().back().milestones.empty());
}

}  // namespace
}  // namespace qz
