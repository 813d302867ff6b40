/*
 * Raises game events at analytics emitters and compares the calls recorded by a capture service,
 * as exact text, with the calls expected. The fixture spawns the manager and its service before
 * the test body, so an emitter spawned later has somewhere to send. Take hands over what was
 * recorded since the previous Take, which lets a test check one phase at a time. Click counts,
 * milestone state and play time live in preferences or content rather than in the emitters, so
 * they carry over when an emitter is destroyed and spawned again.
 */
#include "engine/ui/controls/button.h"
#include "game/analytics/capture_service.h"
#include "game/analytics/general/economy_analytics_event_emitter.h"
#include "game/analytics/general/qz_general_analytics_event_emitter.h"
#include "game/analytics/qz_analytics_manager.h"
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

class GeneralEmitters : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Start();
  }
  // Kept apart from SetUp so that a test can call it again after Restart. It spawns a new manager
  // and points capture at the new service, so later Take calls read the new run's record.
  void Start() {
    Spawn("use: analytics/date_time_utils");
    capture = Spawn(R"(
      components: [{QZAnalyticsManager: {services: [./Capture]}}]
      children: [{name: Capture, components: [CaptureService]}])")
                  ->FindChild("Capture")
                  ->Get<CaptureService>();
  }
  Ref<CaptureService> capture;
};

TEST_F(GeneralEmitters, CurrencyChangesBecomeResourceEventsByTheirCurrencysName) {
  Spawn("components: [EconomyAnalyticsEventEmitter]");
  // The slots are currency, amount, place and item, while the recorded call lists place, item,
  // currency name and amount. Standard is reported as Money and Premium as Gem; SeasonToken keeps
  // its own name.
  GameEventHandler::Invoke(EconomyEventCode::AcquireResource, CurrencyType::Standard, 25.5f, ResourceLocation::Box,
                           std::string("crate"));
  GameEventHandler::Invoke(EconomyEventCode::ConsumeResource, CurrencyType::Premium, 10.f,
                           ResourceLocation::UpgradePart, std::string(""));
  GameEventHandler::Invoke(EconomyEventCode::AcquireResource, CurrencyType::SeasonToken, 3.f, ResourceLocation::Season,
                           std::string("m1"));
  // An event without its slots is dropped: four invocations give three calls.
  GameEventHandler::Invoke(EconomyEventCode::AcquireResource, EventParams());
  EXPECT_EQ(capture->Take(), (std::vector<std::string>{
                                 R"(ResourceEvent.AcquireResource("Box", "crate", "Money", 25.5))",
                                 R"(ResourceEvent.ConsumeResource("UpgradePart", "", "Gem", 10))",
                                 R"(ResourceEvent.AcquireResource("Season", "m1", "SeasonToken", 3))",
                             }));
}

TEST_F(GeneralEmitters, OnlyACompletedRewardedVideoIsReported) {
  Spawn("components: [QZGeneralAnalyticsEventEmitter]");
  // The three closes separate the two conditions: rewarded but not completed, completed but not
  // rewarded, then both. The last alone is reported.
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Rewarded, AdsLocation::RV_Free_Box_Main_UI, false);
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Interstitial, AdsLocation::IS_AfterExitingBuildUI,
                           true);
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Rewarded, AdsLocation::RV_Free_Box_Main_UI, true);
  EXPECT_EQ(capture->Take(), std::vector<std::string>{"AdEvents.RewardedAdCompleted(RV_Free_Box_Main_UI, [])"});
}

TEST(GeneralAnalyticsPrices, TheFirstNumberInHundredthsHalvesToEven) {
  // The fraction is read by value, so "$2.5" is 250 just like "$2.50". Text around the number is
  // skipped, a minus sign directly before it counts, and text without a number gives 0.
  for (auto [text, cents] : std::vector<std::pair<std::string, int>>{{"$4.99", 499},
                                                                     {"$0.99", 99},
                                                                     {"$2.50", 250},
                                                                     {"$2.5", 250},
                                                                     {"12 USD", 1200},
                                                                     {"free", 0},
                                                                     {"$-1", -100}}) {
    EXPECT_EQ(QZGeneralAnalyticsEventEmitter::PriceInCents(text), cents) << text;
  }
}

TEST_F(GeneralEmitters, ClicksAreCountedAcrossRunsAndADamagedCountGoesOnFromZero) {
  // Each tap uses a new button and a new emitter and destroys them afterwards, so a count that
  // goes up must have come from the stored preference.
  const auto tap = [this] {
    Ref<SceneObject> play = Spawn(R"(
      name: Play
      components: [Button, {ButtonClickAnalyticsEmitter: {buttonName: Play}}])");
    RunFrames();
    play->Get<Button>()->onClick.Raise();
    DestroyNow(play);
  };
  tap();
  tap();
  // The first two clicks went to the service of the earlier run. The new one records a single
  // call, whose 3 is the stored 2 plus this click.
  Restart();
  Start();
  tap();
  EXPECT_EQ(capture->Take(), std::vector<std::string>{R"(ClickButtonEvent.ClickButton("Play", 3))"});
  // A negative count is taken as damaged: the next click gives 0 + 1 = 1, not -39, and a warning
  // is logged.
  Preferences::SetInt("ButtonClickAnalyticsEmitter_Play_ClickTimes", -40);
  tap();
  EXPECT_EQ(capture->Take(), std::vector<std::string>{R"(ClickButtonEvent.ClickButton("Play", 1))"});
  EXPECT_TRUE(WasLogged("counts on from 0"));
}

TEST_F(GeneralEmitters, MilestonesCompleteAndStartWithThePlayTimeThatLedToThem) {
  Spawn("components: [{CurrencyManager: {currencySODictionary: economy/currencies/wallet}}]");
  // The returned reference is dropped; the load is made for its effect alone.
  Content::Load<HighestAchievedPPrefFloatTracker>("trophy_road/best_medals");
  const auto road = Content::Load<QZTrophyRoadSO>("trophy_road/road");
  road->Load();
  const auto time = Content::Load<PPrefIntVariable>("analytics/counters/time_since_milestone");
  // A recognisable play time, so that the last argument of the expected calls can be traced back
  // to this counter.
  time->SetValue(42);
  const auto spawnEmitter = [this] {
    return Spawn(R"(components: [{TrophyRoadAnalyticsEmitter: {m_TrophyRoadSO: trophy_road/road,
                    _pprefTotalTimeUnlockMistone: analytics/counters/time_since_milestone}}])");
  };
  Ref<SceneObject> emitter = spawnEmitter();
  RunFrames();
  EXPECT_EQ(capture->Take(), std::vector<std::string>{R"(TrophyRoadEvent.ReachMilestone("Start", 1, 0, 42))"});

  CurrencyManager::Instance()->Acquire(CurrencyType::Medal, 25, ResourceLocation::PvP, "");
  // Gaining medals does not unlock anything by itself; this call compares the balance with the
  // milestones. 25 medals pass the first one and not the second.
  road->TryUnlockMilestones(true);
  EXPECT_EQ(capture->Take(), (std::vector<std::string>{R"(TrophyRoadEvent.ReachMilestone("Complete", 1, 0, 42))",
                                                       R"(TrophyRoadEvent.ReachMilestone("Start", 2, 0, 42))"}));
  // The counter is reset after both calls have gone out, which is why Complete 1 and Start 2 both
  // carry 42.
  EXPECT_EQ(time->value(), 0);
  road->ArenaSections()[0].milestones[0].SetUnlocked(true);
  EXPECT_EQ(capture->Take(), std::vector<std::string>{}) << "each milestone reports once";

  DestroyNow(emitter);
  RunFrames();
  // 25 + 30 = 55 medals pass the second milestone, so a living emitter would have had something to
  // report.
  CurrencyManager::Instance()->Acquire(CurrencyType::Medal, 30, ResourceLocation::PvP, "");
  road->TryUnlockMilestones(true);
  EXPECT_EQ(capture->Take(), std::vector<std::string>{}) << "a destroyed emitter hears nothing";
  emitter = spawnEmitter();
  RunFrames();
  EXPECT_EQ(capture->Take(), std::vector<std::string>{}) << "the first start's event comes once";
}

}  // namespace
}  // namespace qz
