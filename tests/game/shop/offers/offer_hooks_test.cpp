/*
 * Checks how shop offers renew, appear and hide when their reset strategy or their saved variables
 * change. Shipped assets are loaded by path, while variables that a test needs for itself are
 * authored under test/ and named in the spawned components, so they must exist before the spawn.
 * Offers that renew sit on the same object as a reset strategy; calling its ResetData, or moving
 * the simulated clock and running frames, sets them off. The results are read back from the
 * variables.
 */
#include "engine/storage/preferences.h"
#include "game/economy/rewards/pack_reward_so.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/shop/offers/hooks/arena_offers_popup.h"
#include "game/shop/offers/hooks/hot_offers.h"
#include "game/shop/offers/hooks/open_now_offer_manager.h"
#include "game/shop/offers/hooks/qz_daily_deals.h"
#include "game/shop/offers/hooks/qz_gem_offer_popup.h"
#include "game/shop/offers/reset_strategies.h"
#include "game/shop/screen/pack_sections.h"

namespace qz {
namespace {

using OfferHooks = FoundationTest;

TEST_F(OfferHooks, ResetNowEndsTheHotOffersAndLinkRewardsPeriodsAlone) {
  const auto hot = Content::Load<HotOffersManagerSO>("shop/hot_offers/manager");
  const auto link = Content::Load<QZLinkRewardManagerSO>("shop/link_rewards/manager");
  // Both rewards are taken first, which closes both periods; otherwise an open period would prove
  // nothing about ResetNow.
  hot->m_PeriodTimer->GetReward();
  link->m_PeriodTimer->GetReward();
  ASSERT_FALSE(hot->m_PeriodTimer->canGetReward());
  hot->ResetNow();
  EXPECT_TRUE(hot->m_PeriodTimer->canGetReward());
  EXPECT_FALSE(link->m_PeriodTimer->canGetReward()) << "each has its own period";
  link->ResetNow();
  EXPECT_TRUE(link->m_PeriodTimer->canGetReward());
}

TEST_F(OfferHooks, TheOpenNowOfferRunsWhileEitherStateHoldsAndSaysWhenOneChanges) {
  const auto offer = Content::Load<OpenNowOfferManager>("shop/open_now_offer/manager");
  Trace(offer->OnLimitedStateChanged, "L");
  Trace(offer->OnPermanentStateChanged, "P");
  EXPECT_FALSE(offer->IsApplyingOpenNow());
  Content::Load<PPrefBoolVariable>("shop/open_now_offer/limited")->SetValue(true);
  EXPECT_TRUE(offer->IsApplyingOpenNow());
  Content::Load<PPrefBoolVariable>("shop/open_now_offer/limited")->SetValue(false);
  Content::Load<PPrefBoolVariable>("shop/open_now_offer/permanent")->SetValue(true);
  EXPECT_TRUE(offer->IsApplyingOpenNow());
  // One letter for each change: limited on, limited off, permanent on. Switching limited off is
  // announced even though it ends the offer.
  EXPECT_EQ(TakeTrace(), "LLP");
}

// Both conditions must hold: 900 medals do not help an offer that has never run, and one that has
// run is refused at 399 and wanted at 400.
TEST_F(OfferHooks, TheGemOfferIsWantedOnceItHasRunAndFromFourHundredMedals) {
  const auto offer = Content::Load<QZGemOfferPopup>("shop/gem_offer/offer");
  const auto best = Content::Load<PPrefFloatVariable>("trophy_road/best_medals");
  const struct {
    bool everActive;
    float medals;
    bool wanted;
  } cases[] = {{false, 900, false}, {true, 399, false}, {true, 400, true}};
  for (const auto& each : cases) {
    // Cleared for each row, so that a wish left by an earlier row cannot pass for a new one.
    offer->m_WantToActive->SetValue(false);
    offer->m_HasEverActive->SetValue(each.everActive);
    best->SetValue(each.medals);
    offer->WantToActiveOffer();
    EXPECT_EQ(offer->m_WantToActive->value(), each.wanted) << each.everActive << " " << each.medals;
  }
  // Relies on the last row of the table being the wanted one, since each row overwrites the saved
  // wish.
  EXPECT_TRUE(Preferences::GetInt("GemOffer_WantToActive", 0)) << "the wish is saved";
}

TEST_F(OfferHooks, AnArenaThatHasAnOfferHidesItAgainWhenItOpens) {
  Author<PPrefBoolVariable>("hidden", "{is: PPrefBoolVariable, m_Key: ArenaOffer_Hidden}");
  const auto highest = Author<PvPArenaVariable>("highest", "{is: PvPArenaVariable}");
  const auto first = Content::Load<PvPArenaSO>("arenas/arenas/scrapyard");
  const auto second = Content::Load<PvPArenaSO>("arenas/arenas/desert");
  // Only the desert is in the offer list. The strategy and the popup share an object, so ResetData
  // on the first reaches the second.
  const auto reset = Spawn(
                         "components: [ResetEveryArena, {ArenaOffersPopup: {m_OfferArenas: [arenas/arenas/desert], "
                         "m_HighestArena: test/highest, m_IsHidden: test/hidden}}]")
                         ->Get<ResetEveryArena>();
  const auto hidden = Load<PPrefBoolVariable>("hidden");
  // The highest arena is set before each reset, because the popup decides by the arena it finds
  // there at that moment.
  highest->SetValue(first);
  reset->ResetData();
  EXPECT_FALSE(hidden->value()) << "the first arena has no offer";
  highest->SetValue(second);
  reset->ResetData();
  EXPECT_TRUE(hidden->value());
}

// Draws three of four deals, so a repeated pick would be possible if the draw did not exclude it.
// The draw and the claim of the day go together: below the medal threshold neither happens, and
// the day stays open for a later reset.
TEST_F(OfferHooks, ANewDayDrawsDistinctDealsOnceTheyMayShowAndClaimsTheDay) {
  SimulatedClock clock{DateTime(2026, 5, 1, 10)};
  const auto day = Author<DayBasedRewardSO>(
      "day", "{is: DayBasedRewardSO, m_Key: DealsDay, coolDownIntervalPPref: {is: PPrefIntVariable, m_Key: DealsLen}}");
  Author<PPrefStringVariable>("drawn", "{is: PPrefStringVariable, m_Key: DailyDeals_Drawn}");
  const auto medals = Author<FloatVariable>("medals", "{is: FloatVariable}");
  const auto deals = Spawn(
                         "components: [{ResetEveryDay: {m_NextDayRewardSO: test/day}}, {QZDailyDeals: {m_Deals: "
                         "[shop/free_packs/coins, shop/free_packs/gems, shop/hot_offers/free_coins, "
                         "shop/hot_offers/free_gems], m_NumOfDeals: 3, m_DrawnDeals: test/drawn, "
                         "m_NextDayRewardSO: test/day, m_HighestTrophy: test/medals, m_ShowTrophyThreshold: 100}}]")
                         ->Get<QZDailyDeals>();
  const auto strategy = deals->object()->Get<ResetEveryDay>();
  // One below the threshold of 100; the same reset at exactly 100 draws, so the bound is
  // inclusive.
  medals->SetValue(99);
  strategy->ResetData();
  EXPECT_TRUE(deals->DrawnDeals().empty()) << "not yet shown";
  EXPECT_TRUE(day->canGetReward());
  medals->SetValue(100);
  strategy->ResetData();
  const auto drawn = deals->DrawnDeals();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_NE(drawn[0], drawn[1]);
  EXPECT_NE(drawn[0], drawn[2]);
  EXPECT_NE(drawn[1], drawn[2]);
  EXPECT_FALSE(day->canGetReward()) << "the day is claimed until midnight";
  // The store holds indexes into the four deals, 0 to 3. Of these entries 1 and 0 name a deal, 9
  // is out of range and x is no number, which leaves two.
  Load<PPrefStringVariable>("drawn")->SetValue("1,9,x,0");
  EXPECT_EQ(deals->DrawnDeals().size(), 2u) << "a damaged store skips what it cannot name";
}

TEST_F(OfferHooks, ARenewalPutsThePacksAtTheirDoubledValueAndTheCoinPacksWaitForTheNextMonday) {
  SimulatedClock clock{DateTime(2026, 3, 4, 10)};  // A Wednesday.
  const auto next = Author<PPrefDatetimeVariable>("next", "{is: PPrefDatetimeVariable, m_Key: CoinPacks_NextReset}");
  const auto coins = Author<PPrefBoolVariable>("coins", "{is: PPrefBoolVariable, m_Key: CoinPacks_Doubled}");
  const auto gems = Author<PPrefBoolVariable>("gems", "{is: PPrefBoolVariable, m_Key: GemPacks_Doubled}");
  Spawn(
      "components: [{ResetEveryWeek: {m_NextMondayTimeVar: test/next}}, {QZCoinPacks: {m_IsDoubledValue: test/coins, "
      "m_NextResetTime: test/next}}]");
  // Nobody calls ResetData here: the weekly strategy renews by itself while frames run.
  RunFrames(2);
  EXPECT_TRUE(coins->value()) << "a week never begun renews at once";
  // From Wednesday the 4th the next Monday is the 9th, five days on and not a full week.
  EXPECT_EQ(next->value(), DateTime(2026, 3, 9));
  // Cleared by hand, so that a later true can only come from another renewal.
  coins->SetValue(false);
  // The last minute of Sunday; two more seconds do not reach midnight.
  clock.Set(DateTime(2026, 3, 8, 23, 59));
  RunSeconds(2);
  EXPECT_FALSE(coins->value()) << "quiet until Monday";
  clock.Set(DateTime(2026, 3, 9, 0, 0, 1));
  RunSeconds(2);
  EXPECT_TRUE(coins->value());
  EXPECT_EQ(next->value(), DateTime(2026, 3, 16)) << "renewed on a Monday, the next is a week on";
  EXPECT_FALSE(gems->value()) << "the coin packs' strategy is theirs alone";

  // The gem packs follow the arena strategy on their own object. Spawning them doubles nothing;
  // the explicit reset does.
  const auto arena =
      Spawn("components: [ResetEveryArena, {QZGemPacks: {removeAds: shop/ads, m_IsDoubledValue: test/gems}}]")
          ->Get<ResetEveryArena>();
  EXPECT_FALSE(gems->value());
  arena->ResetData();
  EXPECT_TRUE(gems->value());
}

}  // namespace
}  // namespace qz
