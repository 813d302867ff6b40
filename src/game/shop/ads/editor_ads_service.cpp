/*
 * Plays the part of an ad network with local panels, or finishes requests by itself when
 * simulation is off. A request starts a routine that waits a frame, raises OnShowAd and, if a
 * panel is shown, keeps the request in a pending slot until a button ends it. Ending clears the
 * slot, hides the panel, calls back and raises OnCloseAd. Videos and interstitials have a slot
 * each, and each OnShowAd needs its OnCloseAd because AdsManager freezes the game between them.
 */
#include "game/shop/ads/editor_ads_service.h"

#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(EditorAdsService) {
  FIELD(isSimulateAdsBehaviour);
  FIELD(rewardedAdsIsReady);
  FIELD(interstitialClosableAfter);
  FIELD(bannerAdsContainer);
  FIELD(interstitialAdContainer);
  FIELD(rewardedAdContainer);
  FIELD(interstitialAdOkayBtn);
  FIELD(rewardedAdSuccessBtn);
  FIELD(rewardedFailBtn);
  ACTION(RewardedSucceeded);
  ACTION(RewardedFailed);
  ACTION(InterstitialClosed);
}

namespace {

// Calling an empty std::function throws, so callbacks that the caller left out are skipped.
void Call(const AdCallback& callback) {
  if (callback) callback();
}

}  // namespace

void EditorAdsService::OnCreate() {
  hasInitialized = true;
  if (rewardedAdSuccessBtn) rewardedAdSuccessBtn->onClick.Add(this, &EditorAdsService::RewardedSucceeded);
  if (rewardedFailBtn) rewardedFailBtn->onClick.Add(this, &EditorAdsService::RewardedFailed);
  if (interstitialAdOkayBtn) interstitialAdOkayBtn->onClick.Add(this, &EditorAdsService::InterstitialClosed);
  SetActive(rewardedAdContainer, false);
  SetActive(interstitialAdContainer, false);
  SetActive(bannerAdsContainer, false);
}

void EditorAdsService::ShowRewardedAd(AdsLocation location, AdCallback onCompleted, AdCallback onFailed,
                                      AdAvailabilityCallback onRVAvailable, std::vector<std::string> parameters) {
  Start(
      Rewarded(location, std::move(onCompleted), std::move(onFailed), std::move(onRVAvailable), std::move(parameters)));
}

Routine EditorAdsService::Rewarded(AdsLocation location, AdCallback onCompleted, AdCallback onFailed,
                                   AdAvailabilityCallback onRVAvailable, std::vector<std::string> parameters) {
  // The wait lets the caller's own call return before any callback runs.
  co_await NextFrame();
  // Not ready, or a video already on screen: the one answer is that none is available, and nothing pauses.
  if (!IsReadyRewarded() || rewarded_.active) {
    if (onRVAvailable) onRVAvailable(false);
    co_return;
  }
  if (onRVAvailable) onRVAvailable(true);
  // Raised before the next line moves the parameters into the slot; the other way round, listeners
  // could get an emptied list.
  GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, AdsType::Rewarded, location, parameters);
  rewarded_ = {true, location, std::move(onCompleted), std::move(onFailed), std::move(parameters)};
  if (isSimulateAdsBehaviour) {
    SetActive(rewardedAdContainer, true);
  } else {
    co_await NextFrame();
    // Without a panel the video ends as watched one frame later, through the same path as the
    // button, so OnCloseAd still follows.
    EndRewarded(true);
  }
}

void EditorAdsService::EndRewarded(bool success) {
  // A second click, or one with no video pending, does nothing, so a request is answered once.
  if (!rewarded_.active) return;
  // The slot is emptied before the callback runs, so a callback that ends the video again finds
  // nothing pending. The callback also comes before OnCloseAd, while AdsManager still has the game
  // frozen.
  Pending ended = std::move(rewarded_);
  rewarded_ = {};
  SetActive(rewardedAdContainer, false);
  Call(success ? ended.onCompleted : ended.onFailed);
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Rewarded, ended.location, success,
                           ended.parameters);
}

void EditorAdsService::ShowInterstitialAd(AdsLocation location, AdCallback onCompleted,
                                          std::vector<std::string> parameters) {
  Start(Interstitial(location, std::move(onCompleted), std::move(parameters)));
}

Routine EditorAdsService::Interstitial(AdsLocation location, AdCallback onCompleted,
                                       std::vector<std::string> parameters) {
  co_await NextFrame();
  // The slot is filled only under simulation, so only then can a second request end here. It
  // raises neither event and leaves the pause of the first one alone.
  if (interstitial_.active) {
    Call(onCompleted);  // One is on screen already: this one is over at once, unseen.
    co_return;
  }
  GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, AdsType::Interstitial, location);
  if (isSimulateAdsBehaviour) {
    interstitial_ = {true, location, std::move(onCompleted), {}, std::move(parameters)};
    SetActive(interstitialAdContainer, true);
    Start(UnlockInterstitialClose());
    co_return;
  }
  co_await NextFrame();
  SetActive(interstitialAdContainer, false);
  Call(onCompleted);
  // The last value is false on this path and true when the simulated panel is closed by its
  // button.
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Interstitial, location, false);
}

// Like a real one, the simulated interstitial holds the screen for a moment before it lets go. The game is paused
// meanwhile, so the wait runs on real time.
Routine EditorAdsService::UnlockInterstitialClose() {
  // Locked here and released after the wait; InterstitialClosed itself does not check the time.
  if (interstitialAdOkayBtn) interstitialAdOkayBtn->SetInteractable(false);
  co_await RealSeconds(interstitialClosableAfter);
  if (interstitialAdOkayBtn) interstitialAdOkayBtn->SetInteractable(true);
}

void EditorAdsService::InterstitialClosed() {
  if (!interstitial_.active) return;
  Pending ended = std::move(interstitial_);
  interstitial_ = {};
  SetActive(interstitialAdContainer, false);
  Call(ended.onCompleted);
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Interstitial, ended.location, true);
}

// With simulation off this hides the container instead of showing it.
void EditorAdsService::ShowBanner() { SetActive(bannerAdsContainer, isSimulateAdsBehaviour); }
void EditorAdsService::HideBanner() { SetActive(bannerAdsContainer, false); }

}  // namespace qz
