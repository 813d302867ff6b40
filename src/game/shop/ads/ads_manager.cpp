/*
 * Forwards ad requests to one service and holds the game still while an ad is up. The two halves
 * meet through events: OnShowAd and OnCloseAd lead to PauseApp, which must see a close after a
 * show for the game to resume. The saved remove-ads value is checked before interstitials and
 * banners are forwarded.
 */
#include "game/shop/ads/ads_manager.h"

#include "engine/audio/sound_listener.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/haptics/haptic_manager.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(AdsManager) {
  REQUIRED(mobileAdsService);
  FIELD(editorAdsService);
  FIELD(isUseBannerAd);
  REQUIRED(isRemoveAds);
  ACTION(RemoveAds);
}

void AdsManager::OnCreateInstance() {
  mobileAdsService->IsRemoveAds = isRemoveAds;
  if (isUseBannerAd) Start(ShowBannerWhenReady());
}

Routine AdsManager::ShowBannerWhenReady() {
  co_await Until([this] { return mobileAdsService && mobileAdsService->IsReadyBanner(); });
  // ShowBanner checks the remove-ads value again, so a purchase made during the wait keeps the
  // banner away.
  ShowBanner();
}

void AdsManager::OnEnable() {
  GameEventHandler::AddActionEvent(AdvertisingEventCode::OnCloseAd, this, &AdsManager::OnCloseAd);
  GameEventHandler::AddActionEvent(AdvertisingEventCode::OnShowAd, this, &AdsManager::OnShowAd);
  isRemoveAds->onValueChanged.Add(this, &AdsManager::OnRemoveAdsPurchased);
}

void AdsManager::OnDisable() {
  GameEventHandler::RemoveActionEvent(AdvertisingEventCode::OnCloseAd, this, &AdsManager::OnCloseAd);
  GameEventHandler::RemoveActionEvent(AdvertisingEventCode::OnShowAd, this, &AdsManager::OnShowAd);
  isRemoveAds->onValueChanged.Remove(this, &AdsManager::OnRemoveAdsPurchased);
}

bool AdsManager::IsRemoveAds() const { return isRemoveAds->value(); }

void AdsManager::ShowInterstitialAd(AdsLocation location, AdCallback onCompleted, std::vector<std::string> parameters) {
  if (IsRemoveAds()) return;
  mobileAdsService->ShowInterstitialAd(location, std::move(onCompleted), std::move(parameters));
}

void AdsManager::ShowRewardedAd(AdsLocation location, AdCallback onCompleted, AdCallback onFailed,
                                AdAvailabilityCallback onRVAvailable, std::vector<std::string> parameters) {
  mobileAdsService->ShowRewardedAd(location, std::move(onCompleted), std::move(onFailed), std::move(onRVAvailable),
                                   std::move(parameters));
}

void AdsManager::ShowBanner() {
  if (!IsRemoveAds() && isUseBannerAd) mobileAdsService->ShowBanner();
}

void AdsManager::HideBanner() { mobileAdsService->HideBanner(); }

void AdsManager::RemoveAds() {
  isRemoveAds->SetValue(true);
  mobileAdsService->HideBanner();
}

void AdsManager::OnRemoveAdsPurchased(const ValueDataChanged<bool>& change) {
  // Only a step from false to true counts. RemoveAds sets the value itself, and a notification
  // from true to true ends here instead of calling it again.
  if (!change.oldValue && change.newValue) RemoveAds();
}

void AdsManager::PauseApp(bool isPause) {
  if (isPause) {
    // A second show before the close must not take the frozen scale for the one to come back to.
    if (!m_IsWatchingAd) originTimeScale = Time::Scale();
    m_IsWatchingAd = true;
    if (const auto haptics = HapticManager::Instance()) haptics->Release();
    SoundListener::SetPaused(true);
    Time::SetScale(0.f);  // Stops physics as well.
  } else {
    m_IsWatchingAd = false;
    if (const auto haptics = HapticManager::Instance()) haptics->Reinitialize();
    SoundListener::SetPaused(false);
    // Returns to the scale saved at the first show, not to a fixed 1: a game running at 0.5 goes
    // to 0 and comes back at 0.5, even if two shows came before the close.
    Time::SetScale(originTimeScale);
  }
}

}  // namespace qz
