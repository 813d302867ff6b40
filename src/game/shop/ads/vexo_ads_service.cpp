/*
 * Passes requests for ads to the phone's kit and turns its answers into the caller's callbacks and
 * the bus events for showing and closing. Rewarded videos and interstitials share `onCompleted`
 * and `currentLocation`, so the class keeps track of one ad at a time. A show stores these first,
 * announces the ad, and only then calls the kit.
 */
#include "game/shop/ads/vexo_ads_service.h"

#include "engine/platform/phone/phone.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(VEXOAdsService) {}

void VEXOAdsService::Initialize() {
  Phone::Get().ads->Initialize();
  hasInitialized = true;
}

bool VEXOAdsService::IsReadyInterstitial() const { return Phone::Get().ads->IsInterstitialReady(); }
bool VEXOAdsService::IsReadyRewarded() const { return Phone::Get().ads->IsRewardedReady(); }

void VEXOAdsService::ShowRewardedAd(AdsLocation location, AdCallback completed, AdCallback failed,
                                    AdAvailabilityCallback onRVAvailable, std::vector<std::string>) {
  if (!IsReadyRewarded()) {
    if (onRVAvailable) onRVAvailable(false);
    return;
  }
  // Stored before the kit is called, since `OnRewardedResult` reads these members and may run
  // inside that call.
  onCompleted = std::move(completed);
  onFailed = std::move(failed);
  if (onRVAvailable) onRVAvailable(true);
  currentLocation = location;
  // Announced before the kit is asked, so that a kit that answers at once still closes after it showed.
  GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, AdsType::Rewarded, currentLocation);
  const Ref<VEXOAdsService> self = this;
  Phone::Get().ads->ShowRewarded(EnumName(location), [self](bool success) {
    if (self) self->OnRewardedResult(success);
  });
}

void VEXOAdsService::OnRewardedResult(bool success) {
  // A local copy keeps the running function alive if it starts another ad, which would overwrite
  // the member.
  const AdCallback callback = success ? onCompleted : onFailed;
  // The callback runs before the close is announced, so a reward granted in it is already in place
  // when listeners hear of the close.
  if (callback) callback();
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Rewarded, currentLocation, success);
}

// With no ad ready, `completed` is still called, at once, so a caller that waits for it can go on.
// No show or close is announced in that case.
void VEXOAdsService::ShowInterstitialAd(AdsLocation location, AdCallback completed, std::vector<std::string>) {
  if (!IsReadyInterstitial()) {
    if (completed) completed();
    return;
  }
  onCompleted = std::move(completed);
  currentLocation = location;
  GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, AdsType::Interstitial, currentLocation);
  const Ref<VEXOAdsService> self = this;
  Phone::Get().ads->ShowInterstitial(EnumName(location), [self] {
    if (self) self->OnInterstitialContinue();
  });
}

void VEXOAdsService::OnInterstitialContinue() {
  if (onCompleted) onCompleted();
  // The kit reports no outcome for an interstitial, so its close always carries true.
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Interstitial, currentLocation, true);
}

void VEXOAdsService::ShowBanner() { Phone::Get().ads->ShowBanner(); }
void VEXOAdsService::HideBanner() { Phone::Get().ads->HideBanner(); }

}  // namespace qz
