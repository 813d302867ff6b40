/*
 * Checks when an interstitial ad may reach the screen. Tests raise a game event or call
 * QZInterstitialAds::ShowAds, run some frames and compare the trace, into which a handler writes
 * the placement of each OnShowAd event. Medals, the enabled placements, the remove-ads flag, a
 * loading screen, a box opening, the daily no-ads offer and a running lesson can each hold an ad
 * back or stop it. TakeTrace also empties the trace, so a check sees what came since the one
 * before, and a shown ad has to be closed before the next is asked for.
 */
#include "game/shop/ads/qz_interstitial_ads.h"

#include "engine/scene/instantiate.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/framework_events.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/framework/manual_task.h"
#include "game/home/button_type.h"
#include "game/home/dock/docker_controller.h"
#include "game/home/home_events.h"
#include "game/home/mode_variable.h"
#include "game/match/boss/unlock/unlock_boss_scene.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "game/shop/ads/ads_manager.h"
#include "game/shop/ads/editor_ads_service.h"
#include "game/shop/ads/no_ads_offers_popup.h"
#include "game/shop/shop_events.h"

namespace qz {
namespace {

class InterstitialAdsTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // The ads read best, which follows medals and keeps their highest value, so tests write medals
    // and let the condition follow.
    WriteContent("data/test/interstitials.yaml", R"(
assets:
  medals: {is: PPrefFloatVariable, m_Key: TestMedals}
  best: {is: HighestAchievedPPrefFloatTracker, m_Key: TestBest, toBeTrackedVariable: ./medals}
  mode: {is: ModeVariable, m_Key: TestMode}
  remove_ads: {is: PPrefBoolVariable, m_Key: TestRemoveAds})");
    Restart();
    // The enabled list leaves out IS_AfterClickingLoseItKeepWinStreakUI, which the first test uses
    // as its disabled placement. The offer's test asset for removed ads is the same one that
    // AdsManager reads here.
    const auto root = Spawn(R"(
      components:
        - EditorAdsService: {interstitialAdContainer: ./Ad, interstitialAdOkayBtn: ./Ad/Continue:Button}
        - AdsManager: {mobileAdsService: .:EditorAdsService, isRemoveAds: test/interstitials/remove_ads}
        - QZInterstitialAds:
            m_HighestMedal: test/interstitials/best
            m_CurrentMode: test/interstitials/mode
            m_EnabledLocations: [IS_AfterExitingBuildUI, IS_AfterClaimingTrophyRoadUI, IS_AfterExitingDualGameOverUI, IS_AfterClaimingWinStreakUI, IS_AfterClickingClaimLaterBossUI]
      children:
        - name: Ad
          children: [{name: Continue, components: [Button]}])");
    service = root->Get<EditorAdsService>();
    continueButton = root->FindChild("Ad")->FindChild("Continue")->Get<Button>();
    GameEventHandler::OnInvoke().Add(this, [this](EnumValue code, const EventParams& params) {
      // Parameter 1 is the placement. The space after each name keeps two ads in a row apart, so
      // an unwanted second ad shows up in the comparison.
      if (code == AdvertisingEventCode::OnShowAd) trace += EnumName(params.Get<AdsLocation>(1)) + " ";
    });
    RunFrames();
  }

  void SetMedals(float medals) { Load<PPrefFloatVariable>("interstitials/medals")->SetValue(medals); }
  /// The day's no-ads offer on the home screen, after the loading screen has gone, for a player whom ads reach;
  /// `fields` adds to the offer's own. Its timer of a day is `day`.
  Ref<NoAdsOffersPopup> SpawnOffer(const std::string& fields = "") {
    SetMedals(400);
    Instantiate(Content::Load<SceneObject>("boot/loading_screen"));
    // The task starts at full progress, so the loading screen has nothing left to wait for and
    // goes within the two seconds that follow.
    LoadingScreenUI::Load(std::make_shared<ManualTask>(1.f), 0.f);
    RunSeconds(2.f);
    // 86400 seconds make 24 hours. The timer is authored before the spawn below, which refers to
    // it as test/no_ads_day.
    day = Author<TimeBasedRewardSO>("no_ads_day", "{is: TimeBasedRewardSO, m_Key: TestNoAds, coolDownInterval: 86400}");
    // The extra fields are pasted straight after the last one, inside the same braces, so a
    // non-empty argument has to begin with a comma.
    const auto offer = Spawn(R"(
      components:
        - NoAdsOffersPopup: {visibility: ./Popup:CanvasGroupVisibility, noThanksButton: ./Popup/No:Button, removeAds: test/interstitials/remove_ads, m_ShowTimer: test/no_ads_day)" +
                             fields + R"(}
      children:
        - name: Popup
          group: {}
          components: [{CanvasGroupVisibility: {_CanvasGroup: ., _AnimationTime: 0}}]
          children: [{name: No, components: [Button]}])")
                           ->Get<NoAdsOffersPopup>();
    RunFrames();
    return offer;
  }
  static void SayNoThanks(const Ref<NoAdsOffersPopup>& offer) {
    offer->object()->FindDescendant("No")->Get<Button>()->onClick.Raise();
  }
  // Outlasts the three seconds for which the ad holds its button, then closes it through the
  // service. An ad left open would keep the game paused and make the next request end unseen.
  void Close() {
    RunSeconds(3.1f);
    service->InterstitialClosed();
    RunFrames();
  }

  Ref<EditorAdsService> service;
  Ref<Button> continueButton;
  // Unset until SpawnOffer runs; ResetTime on it makes the offer due again.
  Ref<TimeBasedRewardSO> day;
};

TEST_F(InterstitialAdsTest, ShowsFromItsMedalsAtItsPlacementsAndNeverOnceAdsAreRemoved) {
  // One below the limit: 299 medals bring nothing, while 300 are enough.
  SetMedals(299);
  QZInterstitialAds::ShowAds(AdsLocation::IS_AfterExitingBuildUI);
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "");

  SetMedals(300);
  SetMedals(10);                                                                   // The highest count is what counts.
  QZInterstitialAds::ShowAds(AdsLocation::IS_AfterClickingLoseItKeepWinStreakUI);  // A placement that is off.
  QZInterstitialAds::ShowAds(AdsLocation::IS_AfterExitingBuildUI);
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "IS_AfterExitingBuildUI ");
  EXPECT_FALSE(continueButton->interactable());  // It holds the screen for three seconds of real time.
  // With game time stopped, the button can only come back if its wait counts real time.
  Time::SetScale(0.f);
  RunSeconds(3.1f);
  EXPECT_TRUE(continueButton->interactable());
  service->InterstitialClosed();
  // The close puts back the scale from before the ad, which was 1, and not the 0 that the test set
  // in between.
  EXPECT_EQ(Time::Scale(), 1.f);

  AdsManager::Instance()->RemoveAds();
  bool completed = false;
  QZInterstitialAds::ShowAds(AdsLocation::IS_AfterExitingBuildUI, [&] { completed = true; });
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "");
  // The callback stays silent too once ads are removed, so a caller cannot rely on it to carry the
  // game on.
  EXPECT_FALSE(completed);
}

TEST_F(InterstitialAdsTest, LeavingTheBuildScreenAndATrophyRoadPrizeAfterItsOpeningBringOne) {
  SetMedals(2600);
  // The event is the same both times and its button type decides: leaving Main brings nothing,
  // leaving Character counts as leaving the build screen.
  GameEventHandler::Invoke(MainSceneEventCode::OnExitPreviousButton, ButtonType::Main);
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "");
  GameEventHandler::Invoke(MainSceneEventCode::OnExitPreviousButton, ButtonType::Character);
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "IS_AfterExitingBuildUI ");
  Close();

  GameEventHandler::Invoke(QZTrophyRoadEventCode::OnClaimReward);
  RunFrames(3);
  EXPECT_EQ(TakeTrace(), "");  // The prize's opening comes first.
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone);
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "IS_AfterClaimingTrophyRoadUI ");
}

// The way home from a duel shows its loading screen once the home screen's objects start: an ad shown before that
// loading ends would lie under it and pause the game, and the loading with it.
TEST_F(InterstitialAdsTest, LeavingADuelBringsOneOnceTheHomeScreenIsSetUpAndItsLoadingEnded) {
  SetMedals(300);
  Instantiate(Content::Load<SceneObject>("boot/loading_screen"));
  LoadingScreenUI::Load(std::make_shared<ManualTask>(1.f), 0.f);
  RunSeconds(0.5f);
  QZDockController::s_CurrentSelectedButtonType() = ButtonType::Main;

  // The mode is set before the event, so it is in place whenever the ad logic reads it. The two
  // names are the scene arrived at and the scene left.
  const auto leaveADuel = [](Mode mode) {
    Load<ModeVariable>("interstitials/mode")->SetValue(mode);
    GameEventHandler::Invoke(SceneManagementEventCode::OnLoadSceneCompleted, "MainScene", "PvP", nullptr);
  };
  leaveADuel(Mode::Battle);  // Only a duel's way home brings one.
  // The home screen is set up and no loading runs, so the mode alone is what holds the ad back
  // here.
  TrophyRoadButtonSetupCompleted().Raise();
  RunFrames(3);
  EXPECT_EQ(TakeTrace(), "");

  leaveADuel(Mode::Normal);
  // Half done, the task keeps the loading screen up until the test raises its progress. That lets
  // the two conditions be met one at a time: first the setup, then the end of the loading.
  const auto loading = std::make_shared<ManualTask>(0.5f);
  LoadingScreenUI::Load(loading, 0.f);
  RunFrames(3);
  EXPECT_EQ(TakeTrace(), "") << "the home screen is not set up yet";
  TrophyRoadButtonSetupCompleted().Raise();
  RunFrames(3);
  EXPECT_EQ(TakeTrace(), "") << "still loading";
  loading->progress = 1.f;
  RunSeconds(0.5f);
  EXPECT_EQ(TakeTrace(), "IS_AfterExitingDualGameOverUI ");
  Close();
}

TEST_F(InterstitialAdsTest, ClaimingANormalCellOfTheWinStreakBringsOneAfterItsOpening) {
  SetMedals(300);
  // The claim alone shows nothing, as with the trophy road prize; the request is held until
  // OnUnpackDone.
  WinStreakNormalRewardClaimed().Raise();
  RunFrames(3);
  EXPECT_EQ(TakeTrace(), "");
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone);
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "IS_AfterClaimingWinStreakUI ");
}

TEST_F(InterstitialAdsTest, LeavingABossRobotForLaterBringsOneAtOnce) {
  SetMedals(300);
  UnlockBossScene::OnSkipClicked().Raise();
  // No opening follows a skip, so two frames are enough and no further event is needed.
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "IS_AfterClickingClaimLaterBossUI ");
}

TEST_F(InterstitialAdsTest, TheDaysFirstAdWaitsForTheNoAdsOfferAndBuyingThereTakesTheAdAway) {
  const auto offer = SpawnOffer();
  QZInterstitialAds::ShowAds(AdsLocation::IS_AfterExitingBuildUI);
  RunSeconds(0.7f);
  EXPECT_TRUE(offer->IsShowing());
  EXPECT_EQ(TakeTrace(), "") << "the ad waits for the answer";
  // The answer releases the ad that was already waiting; ShowAds is not called again.
  SayNoThanks(offer);
  RunFrames(2);
  EXPECT_FALSE(offer->IsShowing());
  EXPECT_EQ(TakeTrace(), "IS_AfterExitingBuildUI ");
  Close();

  // The timer has not been reset since the first offer, so this request passes straight to the ad.
  QZInterstitialAds::ShowAds(AdsLocation::IS_AfterExitingBuildUI);
  RunSeconds(0.7f);
  EXPECT_FALSE(offer->IsShowing()) << "once a day";
  EXPECT_EQ(TakeTrace(), "IS_AfterExitingBuildUI ");
  Close();

  day->ResetTime();  // The next day.
  QZInterstitialAds::ShowAds(AdsLocation::IS_AfterExitingBuildUI);
  RunSeconds(0.7f);
  ASSERT_TRUE(offer->IsShowing());
  // The offer and AdsManager read this same variable, so writing it acts as the purchase: the
  // offer closes and the waiting ad is dropped.
  Load<PPrefBoolVariable>("interstitials/remove_ads")->SetValue(true);
  RunFrames(2);
  EXPECT_FALSE(offer->IsShowing());
  EXPECT_EQ(TakeTrace(), "") << "bought in the offer: that ad never comes";
}

// While a lesson lifts something, or waits for its step between two lifts, neither the offer nor the ad comes; they
// come once the screen has stayed free of lessons for a moment.
TEST_F(InterstitialAdsTest, TheOfferAndTheAdWaitUntilNoLessonRuns) {
  // Both flags have to exist before SpawnOffer, whose extra fields name them.
  const auto focus = Author<BoolVariable>("focus", "{is: BoolVariable}");
  const auto running = Author<BoolVariable>("running", "{is: BoolVariable}");
  const auto offer = SpawnOffer(", m_IsFTUEFocus: test/focus, m_IsLessonRunning: test/running");
  // Four rounds: each kind of lesson with the offer due, then each again with the day's offer
  // already used, where the ad has to wait just the same.
  for (const bool offerDue : {true, false}) {
    for (const Ref<BoolVariable>& lesson : {focus, running}) {
      SCOPED_TRACE(fmt::format("{} {}", offerDue ? "offer" : "ad", lesson == focus ? "lifted" : "between lifts"));
      if (offerDue) day->ResetTime();  // A new day: its offer is due again.
      lesson->SetValue(true);
      QZInterstitialAds::ShowAds(AdsLocation::IS_AfterExitingBuildUI);
      RunSeconds(3.f);
      EXPECT_FALSE(offer->IsShowing());
      EXPECT_EQ(TakeTrace(), "");
      // A frame between two steps of the lesson does not let them in.
      lesson->SetValue(false);
      // Three frames are shorter than the free time that is required, so the gap must not count
      // towards it: after the lesson resumes, another second still brings nothing.
      RunFrames(3);
      lesson->SetValue(true);
      RunSeconds(1.f);
      EXPECT_FALSE(offer->IsShowing());
      EXPECT_EQ(TakeTrace(), "");
      lesson->SetValue(false);
      RunSeconds(0.7f);
      EXPECT_EQ(offer->IsShowing(), offerDue);
      // In the rounds with an offer the ad waits for this answer; in the others it has already
      // come.
      if (offerDue) SayNoThanks(offer);
      RunFrames(2);
      // One request yields one ad, however often the lesson interrupted the wait.
      EXPECT_EQ(TakeTrace(), "IS_AfterExitingBuildUI ");
      Close();
    }
  }
}

}  // namespace
}  // namespace qz
