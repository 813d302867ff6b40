/*
 * Turns game events such as a return from a duel, a closed screen or a claimed prize into requests
 * for an interstitial at a matching placement. Some handlers ask at once; the others start a
 * routine that waits until a counter, raised by a separate handler, has moved past its earlier
 * value. All requests meet in `ShowAds`, which checks the conditions, gives the offer to remove
 * ads its turn, and checks again before it passes the request to `AdsManager`. Subscriptions last
 * from `OnCreateInstance` to `OnDestroy`.
 */
#include "game/shop/ads/qz_interstitial_ads.h"

#include "game/shop/ads/no_ads_offers_popup.h"

#include <algorithm>

#include "game/boss/boss_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/home/button_type.h"
#include "game/home/dock/docker_controller.h"
#include "game/home/home_events.h"
#include "game/home/mode_variable.h"
#include "game/match/boss/unlock/unlock_boss_scene.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/shop/ads/ads_manager.h"

namespace qz {

ENGINE_DESCRIBE(QZInterstitialAds) {
  FIELD(m_IsEnabled);
  FIELD(m_FirstShowMedals).Note("Highest medals from which interstitials show.");
  FIELD(m_EnabledLocations);
  REQUIRED(m_HighestMedal);
  REQUIRED(m_CurrentMode);
}

// Two kinds of subscription are made here: codes on the shared bus, and events with their own
// `Add`. Each one needs its counterpart in `OnDestroy`, so add or drop them in pairs.
void QZInterstitialAds::OnCreateInstance() {
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnExitPreviousButton, this,
                                   &QZInterstitialAds::OnExitPreviousButton);
  GameEventHandler::AddActionEvent(SceneManagementEventCode::OnLoadSceneCompleted, this,
                                   &QZInterstitialAds::OnLoadSceneCompleted);
  GameEventHandler::AddActionEvent(QZTrophyRoadEventCode::OnClaimReward, this, &QZInterstitialAds::OnTrophyRoadClaim);
  GameEventHandler::AddActionEvent(BossFightEventCode::OnClaimReward, this, &QZInterstitialAds::OnBossClaim);
  GameEventHandler::AddActionEvent(WinStreakPopup::OnAfterLoseItAnimation, this,
                                   &QZInterstitialAds::OnAfterLoseItAnimation);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, &QZInterstitialAds::OnUnpackDone);
  WinStreakNormalRewardClaimed().Add(this, &QZInterstitialAds::OnWinStreakClaim);
  TrophyRoadButtonSetupCompleted().Add(this, &QZInterstitialAds::OnHomeSetupCompleted);
  UnlockBossScene::OnSkipClicked().Add(this, &QZInterstitialAds::OnBossClaimLater);
}

// The bus forgets a listener by code and owner, while the events with their own `Remove` need the
// same method that was added.
void QZInterstitialAds::OnDestroy() {
  for (const EnumValue code :
       {EnumValue(MainSceneEventCode::OnExitPreviousButton), EnumValue(SceneManagementEventCode::OnLoadSceneCompleted),
        EnumValue(QZTrophyRoadEventCode::OnClaimReward), EnumValue(BossFightEventCode::OnClaimReward),
        EnumValue(WinStreakPopup::OnAfterLoseItAnimation), EnumValue(UnpackEventCode::OnUnpackDone)}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
  WinStreakNormalRewardClaimed().Remove(this, &QZInterstitialAds::OnWinStreakClaim);
  TrophyRoadButtonSetupCompleted().Remove(this, &QZInterstitialAds::OnHomeSetupCompleted);
  UnlockBossScene::OnSkipClicked().Remove(this, &QZInterstitialAds::OnBossClaimLater);
}

bool QZInterstitialAds::CanShow(AdsLocation location) const {
  const auto ads = AdsManager::Instance();
  if (!m_IsEnabled || !ads || ads->IsRemoveAds()) return false;
  // With the default threshold of 300, a highest count of 299 is refused and 300 passes.
  if (m_HighestMedal->value() < static_cast<float>(m_FirstShowMedals)) return false;
  // An empty list refuses every placement, so a new location stays silent until it is listed.
  if (std::find(m_EnabledLocations.begin(), m_EnabledLocations.end(), location) == m_EnabledLocations.end()) {
    return false;
  }
  return ads->IsReadyInterstitial();
}

// The first check comes before the offer, so that the player is not asked about an ad that could
// not be shown anyway.
void QZInterstitialAds::ShowAds(AdsLocation location, AdCallback onCompleted, std::vector<std::string> parameters) {
  const auto self = Instance();
  if (!self || !self->CanShow(location)) return;
  // The closure owns its location, callback and parameters, because the offer may run it long
  // after this call has returned. It looks the instance up again rather than keeping a pointer to
  // it.
  auto show = [location, onCompleted = std::move(onCompleted), parameters = std::move(parameters)] {
    // The offer may have been open a while: the ad still has to be allowed and ready.
    const auto self = Instance();
    // The manager needs no null check of its own here: `CanShow` has just returned true, which it
    // does only with a manager present.
    if (self && self->CanShow(location)) AdsManager::Instance()->ShowInterstitialAd(location, onCompleted, parameters);
  };
  if (const auto offer = NoAdsOffersPopup::Instance()) {
    offer->AskBeforeAd(std::move(show));
  } else {
    show();
  }
}

void QZInterstitialAds::OnExitPreviousButton(const EventParams& parameters) {
  if (parameters.TryGet<ButtonType>(0) == ButtonType::Character) ShowAds(AdsLocation::IS_AfterExitingBuildUI);
}

// Parameter 0 is the scene arrived at and parameter 1 the scene left. A missing name equals
// neither constant, so such an event is ignored.
void QZInterstitialAds::OnLoadSceneCompleted(const EventParams& parameters) {
  const auto destination = parameters.TryGet<std::string>(0);
  const auto origin = parameters.TryGet<std::string>(1);
  if (destination != MAIN_SCENE || origin != DUEL_SCENE) return;
  if (m_CurrentMode->value() != Mode::Normal) return;
  // The count is read now and handed over, so the routine waits for a later set-up: with 4 so far,
  // it goes on at the 5th.
  Start(AfterDuel(homeSetups_));
}

// Back from a duel, the ad waits for the home screen itself: its trophy road button set up, the way home's loading
// screen gone and the home tab shown. Shown under a loading screen, it would pause the game, and with it the loading
// that had to end first.
Routine QZInterstitialAds::AfterDuel(int homeSetupsBefore) {
  // The conditions must hold together in one check, and the wait has no time limit. A player who
  // goes to another tab first meets the request on coming back to the home tab.
  co_await Until([this, homeSetupsBefore] {
    return homeSetups_ > homeSetupsBefore && LoadingScreenUI::IS_LOADING_COMPLETE() && !LoadingScreenUI::IsLoading() &&
           QZDockController::CurrentSelectedButtonType() == ButtonType::Main;
  });
  ShowAds(AdsLocation::IS_AfterExitingDualGameOverUI);
}

// Compares counts instead of listening for one event: with 2 unpacks done at the start, the wait
// ends at 3 or more, even if several finish between two checks.
Routine QZInterstitialAds::AfterNextUnpack(AdsLocation location) {
  const int before = unpacksDone_;
  co_await Until([this, before] { return unpacksDone_ > before; });
  ShowAds(location);
}

}  // namespace qz
