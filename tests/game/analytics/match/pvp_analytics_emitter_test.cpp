/*
 * Exercises the match emitter together with the other emitters of the same content entry, from
 * game event to recorded call. Start spawns the manager and currency services, prepares the trophy
 * road and then spawns the emitters, because these report as soon as they run. Tests raise events
 * or move currency and compare the calls taken from the capture service. Several also read the
 * preferences, where the emitters book amounts per mission and keep their once-only marks and play
 * time counters across Restart.
 */
#include "game/analytics/match/pvp_analytics_emitter.h"

#include "game/analytics/analytics_events.h"
#include "game/analytics/capture_service.h"
#include "game/boss/boss_events.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/economy/currency_manager.h"
#include "game/economy/economy_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"
#include "game/shop/shop_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class MatchAnalytics : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Start();
  }
  // Callable again after Restart: all three references are set anew, so that a test does not go on
  // using objects of the earlier run.
  void Start() {
    const Ref<SceneObject> root = Spawn(R"(
      components: [{QZAnalyticsManager: {services: [./Capture]}}]
      children:
        - {use: analytics/date_time_utils}
        - {name: Capture, components: [CaptureService]}
        - {use: economy/currency_services})");
    capture = root->FindChild("Capture")->Get<CaptureService>();
    Content::Load<HighestAchievedPPrefFloatTracker>("trophy_road/best_medals");
    road = Content::Load<QZTrophyRoadSO>("trophy_road/road");
    road->Load();
    emitter = Spawn("use: analytics/emitters")->FindChild("Match")->Get<PVPAnalyticsEmitter>();
    // These frames let the emitters send their first calls and make the first play time count.
    // Tests that are not about the start therefore begin with a Take that throws those calls away.
    RunFrames();
  }
  /// The calls of one family.
  std::vector<std::string> Calls(std::string_view family) {
    // Take empties the whole record, so calls of other families are lost here. To check two
    // families from one phase, take once and compare the full list.
    std::vector<std::string> calls;
    for (const std::string& call : capture->Take()) {
      if (call.starts_with(family)) calls.push_back(call);
    }
    return calls;
  }
  static Ref<CurrencySO> Currency(CurrencyType type) { return CurrencyManager::Instance()->GetCurrencySO(type); }

  Ref<CaptureService> capture;
  Ref<QZTrophyRoadSO> road;
  Ref<PVPAnalyticsEmitter> emitter;
};

TEST_F(MatchAnalytics, TheFirstStartUnlocksDuelsOnceAndThePlayTimeCountsEverySecond) {
  EXPECT_EQ(Calls("PVPEvent."), std::vector<std::string>{R"(PVPEvent.UnlockPVP("Start", 0, 0, 1))"});
  const auto arenaTime = Content::Load<PPrefIntVariable>("analytics/counters/time_since_arena_unlock");
  const auto milestoneTime = Content::Load<PPrefIntVariable>("analytics/counters/time_since_milestone");
  // The first second is counted at once, during the frames run by Start.
  EXPECT_EQ(arenaTime->value(), 1);
  // Slightly more than two seconds, so that rounding in the summed frame times cannot leave the
  // second tick just out of reach: 1 + 2 = 3.
  RunSeconds(2.01f);
  EXPECT_EQ(arenaTime->value(), 3);
  EXPECT_EQ(milestoneTime->value(), 3);
  Restart();
  Start();
  EXPECT_EQ(Calls("PVPEvent."), std::vector<std::string>{}) << "once an installation";
  // The variable is loaded again because the run has changed. The stored 3 plus the immediate
  // first count of the new run make 4.
  EXPECT_EQ(Content::Load<PPrefIntVariable>("analytics/counters/time_since_arena_unlock")->value(), 4)
      << "the counter goes on";
}

TEST_F(MatchAnalytics, EveryCurrencyChangeIsBookedOnItsMissionAndTrackedPlacesAreNamed) {
  capture->Take();
  CurrencyManager::Instance()->Acquire(CurrencyType::Standard, 25, ResourceLocation::Box, "crate");
  // Nothing was acquired in this currency before, so the starting balance pays for it.
  CurrencyManager::Instance()->Spend(CurrencyType::Premium, 5, ResourceLocation::UpgradePart, "gun");
  CurrencyManager::Instance()->Acquire(CurrencyType::Medal, 10, ResourceLocation::PvP, "");
  CurrencyManager::Instance()->Spend(CurrencyType::Medal, 4, ResourceLocation::PvP, "");
  const std::vector<std::string> resources = Calls("ResourceEvent.");
  // The two forms place their arguments differently: the match emitter writes the currency under
  // its own name and the economy emitter writes Money or Gem. For a gain of Standard in Box the
  // first has Standard, crate, Box and the second Box, crate, Money.
  EXPECT_EQ(resources, (std::vector<std::string>{
                           // The match emitter's form, then the economy emitter's, for each change.
                           R"(ResourceEvent.AcquireResource("Standard", "crate", "Box", 25))",
                           R"(ResourceEvent.AcquireResource("Box", "crate", "Money", 25))",
                           R"(ResourceEvent.ConsumeResource("Premium", "gun", "UpgradePart", 5))",
                           R"(ResourceEvent.ConsumeResource("UpgradePart", "gun", "Gem", 5))",
                           R"(ResourceEvent.AcquireResource("PvP", "", "Medal", 10))",
                           R"(ResourceEvent.ConsumeResource("Medal", "", "PvP", 4))",
                           R"(ResourceEvent.ConsumeResource("PvP", "", "Medal", 4))",
                       }))
      << "a medal gain is not the match emitter's, a medal loss is";
  // The key is built from the direction, the mission number and the currency name, here mission 1.
  EXPECT_EQ(Preferences::GetInt("SaveSource-1-Standard"), 25);
  EXPECT_EQ(Preferences::GetInt("SaveSink-1-Premium"), 5);
  EXPECT_EQ(Preferences::GetInt("SaveSink-1-Medal"), 4);
  // HasKey rather than GetInt, because a stored 0 and a key that was not written would otherwise
  // look the same.
  EXPECT_FALSE(Preferences::HasKey("SaveSource-1-Medal"));
}

TEST_F(MatchAnalytics, ANamedTransactionCarriesTheSignedAmountTheBalanceAndItsSource) {
  std::vector<std::string> raised;
  // Declared after raised, so it is destroyed first and the vector that the handler writes to is
  // still there as long as the listener exists.
  Object listener;
  GameEventHandler::OnInvoke().Add(&listener, [&](EnumValue code, const EventParams& p) {
    // The hook sees other codes as well, the economy events below among them, and their slots have
    // other types. The code must be checked before the slots are read.
    if (code == EnumValue(LogFirebaseEventCode::CurrencyTransaction)) {
      raised.push_back(
          fmt::format("{} {} {} {}", p.Get<int>(0), p.Get<int>(1), p.Get<std::string>(2), p.Get<std::string>(3)));
    }
  });
  // Read before the purchase, since the event carries the balance after it: gems - 5.
  const int gems = static_cast<int>(Currency(CurrencyType::Premium)->value());
  CurrencyManager::Instance()->Spend(CurrencyType::Premium, 5, ResourceLocation::UpgradePart, "gun");
  CurrencyManager::Instance()->Acquire(CurrencyType::Standard, 30, ResourceLocation::Box, "crate");
  CurrencyManager::Instance()->Acquire(CurrencyType::Crown, 3, ResourceLocation::League, "week");
  // Spending is negative and gaining positive. The balance of 130 is the starting 100 plus 30. The
  // source joins place and item for the upgrade, but is the item alone for the box.
  EXPECT_EQ(raised, (std::vector<std::string>{fmt::format("-5 {} UpgradePart_gun red_diamonds", gems - 5),
                                              "30 130 crate coins"}))
      << "crowns have no name in named transactions";
}

TEST_F(MatchAnalytics, AVideoSkippedWithATicketIsToldByItsPrefixAndTheTicketIsBookedOnce) {
  CurrencyManager::Instance()->Acquire(CurrencyType::RVTicket, 1, ResourceLocation::IAP, "tickets");
  capture->Take();
  EXPECT_TRUE(emitter->hasRVTicket()) << "0 to 1";
  // Setting the value directly goes round the currency manager, so no spending event is raised.
  // The emitter still holds its ticket flag, and the next video event is what books the ticket.
  Currency(CurrencyType::RVTicket)->SetValue(0);  // what a ticket spent in place of a video does
  ASSERT_TRUE(emitter->hasRVTicket());
  // The two slots become the last parts of the name, 2 and GameOverUI, after the prefix, the arena
  // A1 and the code's name.
  GameEventHandler::Invoke(MonetizationEventCode::GetBack, 2, std::string("GameOverUI"));
  EXPECT_EQ(
      capture->Take(),
      (std::vector<std::string>{
          R"(ResourceEvent.ConsumeResource("RVTicket", "GetBack", "BattlePvP", 1))",
          R"(FireBaseEvent.LogCurrencyTransaction({missionID=1, amount=-1, balance=0, source="BattlePvP_GetBack", currentArena="1", currency="RVTicket"}))",
          R"(AdEvents.CustomRewardedAdCompleted("RVTicket:A1:GetBack:2:GameOverUI"))",
          R"(AdEvents.DesignAdsEvent("RVTicket:A1:GetBack:2:GameOverUI"))",
      }));
  EXPECT_EQ(Preferences::GetInt("SaveSink-1-RVTicket"), 1);
  // The same event again: the flag was used up by the first one, so the prefix falls back to RV
  // and no second ticket is booked.
  GameEventHandler::Invoke(MonetizationEventCode::GetBack, 2, std::string("GameOverUI"));
  EXPECT_EQ(capture->Take(), (std::vector<std::string>{
                                 R"(AdEvents.CustomRewardedAdCompleted("RV:A1:GetBack:2:GameOverUI"))",
                                 R"(AdEvents.DesignAdsEvent("RV:A1:GetBack:2:GameOverUI"))",
                             }));
  GameEventHandler::Invoke(MonetizationEventCode::BonusCard_OpenBoxUI, EventParams::Of(std::string("OpenBoxUI")));
  EXPECT_EQ(capture->Take(), std::vector<std::string>{}) << "one slot: nothing";
}

TEST_F(MatchAnalytics, InterstitialsAreNamedAfterTheirPlaceAndOnlyACompletedOneCountsAsWatched) {
  capture->Take();
  // Of these four events two are reported: the interstitial shown and the one closed as completed.
  // The banner and the interstitial closed early send nothing. The arena goes in after the IS
  // prefix, so IS_AfterExitingBuildUI becomes IS_A1_AfterExitingBuildUI.
  GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, AdsType::Interstitial,
                           AdsLocation::IS_AfterExitingDualGameOverUI);
  GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, AdsType::Banner, AdsLocation::None);
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Interstitial, AdsLocation::IS_AfterExitingBuildUI,
                           false);
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Interstitial, AdsLocation::IS_AfterExitingBuildUI,
                           true);
  EXPECT_EQ(Calls("AdEvents."),
            (std::vector<std::string>{
                R"(AdEvents.CustomShowInterstitialAdCompleted("IS_A1_AfterExitingDualGameOverUI"))",
                R"(AdEvents.CustomRewardReceivedInterstitialAdCompleted("IS_A1_AfterExitingBuildUI"))",
            }));
}

TEST_F(MatchAnalytics, AMilestoneReportsWhatEachCurrencyGainedAndSpentOnTheWay) {
  // Gained before the milestone, so it is booked on mission 1 and must turn up as that mission's
  // source.
  CurrencyManager::Instance()->Acquire(CurrencyType::Standard, 40, ResourceLocation::PvP, "");
  capture->Take();
  CurrencyManager::Instance()->Acquire(CurrencyType::Medal, 25, ResourceLocation::PvP, "");
  road->TryUnlockMilestones(true);
  const std::vector<std::string> progression = Calls("ProgressionEvent.");
  // Source and sink calls come in pairs, one pair for a currency, and a zero amount is sent too.
  // Indexes 0 and 1 are the pair for Standard and 7 is the last sink. The size is asserted first
  // because the indexes below depend on it.
  ASSERT_EQ(progression.size(), 8u);
  EXPECT_EQ(progression[0], R"(ProgressionEvent.SourceProgressionEvent("Start", 1, Standard, 40))");
  EXPECT_EQ(progression[1], R"(ProgressionEvent.SinkProgressionEvent("Start", 1, Standard, 0))");
  EXPECT_EQ(progression[7], R"(ProgressionEvent.SinkProgressionEvent("Start", 1, EventTicket, 0))");
}

TEST_F(MatchAnalytics, ABossReportNamesTheBossFoughtAlsoWhileTheNextChapterIsToCome) {
  const auto map = Content::Load<BossMapSO>("boss/ladder/map");
  map->chapterIndex->SetValue(1);  // the chapter still to come
  // A saved index that is not the chapter's last, so the expected 5 cannot have come from it.
  map->chapterList[0]->bossIndex->SetValue(2);
  // The current chapter has no bosses, which is what makes the report turn to the chapter before.
  ASSERT_EQ(map->currentChapterSO()->bossCount(), 0);
  capture->Take();
  GameEventHandler::Invoke(BossEventCode::StartBossFight, map);
  const std::vector<std::string> boss = Calls("BossEvent.");
  ASSERT_EQ(boss.size(), 1u);
  EXPECT_TRUE(boss[0].starts_with(R"(BossEvent.LogBossFight("Start", 1, 5, )")) << boss[0] << ": the chapter's last";
}

TEST_F(MatchAnalytics, DamagedCountsPlayOnWithOneWarning) {
  // Three kinds of damage: a count that one more would overflow, a negative one, and text where a
  // number belongs. They are stored before Restart so that the new run starts by reading them.
  Preferences::SetInt("Analytics_TotalMatch", std::numeric_limits<int>::max());
  Preferences::SetInt("Analytics_TotalTimeUnlockPVP_FollowingArena", -50);
  Preferences::SetString("Analytics_TotalTimeUnlockMilestone", "many");
  Restart();
  Start();
  RunSeconds(1.5f);
  // The -50 is dropped: counting from 0, the immediate first count and one more after a second
  // make 2.
  EXPECT_EQ(Content::Load<PPrefIntVariable>("analytics/counters/time_since_arena_unlock")->value(), 2);
  EXPECT_GE(Content::Load<PPrefIntVariable>("analytics/counters/time_since_milestone")->value(), 1);
  EXPECT_TRUE(WasLogged("counts on from 0"));
}

TEST_F(MatchAnalytics, TutorialStepsAreSentOnceByTheirStepNames) {
  capture->Take();
  // Start and end of a step are marked separately, and the first argument tells them apart: 0 for
  // a start, 1 for an end. The first EndEnterBossUI yields both calls and the second yields none.
  GameEventHandler::Invoke(LogFTUEEventCode::StartPlaySingle);
  GameEventHandler::Invoke(LogFTUEEventCode::StartPlaySingle);
  GameEventHandler::Invoke(LogFTUEEventCode::StartReverse);
  GameEventHandler::Invoke(LogFTUEEventCode::EndEnterBossUI);
  GameEventHandler::Invoke(LogFTUEEventCode::EndEnterBossUI);
  GameEventHandler::Invoke(LogFTUEEventCode::StartBuildTab);
  GameEventHandler::Invoke(LogFTUEEventCode::StartPreludeSeason_Explore);
  EXPECT_EQ(Calls("FTUEEvent."), (std::vector<std::string>{
                                     R"(FTUEEvent.LogFTUEEvent(0, "PlaySingle", ""))",
                                     R"(FTUEEvent.LogFTUEEvent(0, "Reverse", ""))",
                                     R"(FTUEEvent.LogFTUEEvent(0, "EnterBossUI", ""))",
                                     R"(FTUEEvent.LogFTUEEvent(1, "EnterBossUI", ""))",
                                 }))
      << "an end whose start never came logs the start first; the build tab and the prelude's steps send nothing";
}

TEST_F(MatchAnalytics, ADestroyedEmitterHearsNothing) {
  DestroyNow(emitter->object());
  RunFrames();
  capture->Take();
  GameEventHandler::Invoke(LogFTUEEventCode::StartSkinUI);
  GameEventHandler::Invoke(MonetizationEventCode::GetBack, 2, std::string("GameOverUI"));
  CurrencyManager::Instance()->Acquire(CurrencyType::RVTicket, 1, ResourceLocation::IAP, "tickets");
  // Other emitters may still report the ticket gain, so the check is for the destroyed emitter's
  // families and not for an empty record.
  for (const std::string& call : capture->Take()) {
    EXPECT_FALSE(call.starts_with("AdEvents.") || call.starts_with("FTUEEvent.")) << call;
  }
}

}  // namespace
}  // namespace qz
