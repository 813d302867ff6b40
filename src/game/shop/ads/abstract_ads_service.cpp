/*
 * Gives advertisement services their default behaviour, in which each show or hide request only
 * writes a log line. The defaults drop their callbacks uncalled, so a service that shows ads has
 * to override them.
 */
#include "game/shop/ads/abstract_ads_service.h"

#include "game/foundation/variables/ppref_variables.h"

namespace qz {

ENGINE_DESCRIBE(AbstractAdsService) {}

void AbstractAdsService::ShowRewardedAd(AdsLocation, AdCallback, AdCallback, AdAvailabilityCallback,
                                        std::vector<std::string>) {
  LogInfo("Show Rewarded Ad (default)");
}

void AbstractAdsService::ShowInterstitialAd(AdsLocation, AdCallback, std::vector<std::string>) {
  LogInfo("Show Interstitial Ad (default)");
}

void AbstractAdsService::ShowBanner() { LogInfo("Show Banner (default)"); }
void AbstractAdsService::HideBanner() { LogInfo("Hide Banner (default)"); }

ENGINE_DESCRIBE(Placements) {
  FIELD(LoadInterstitial);
  FIELD(Interstitial);
  FIELD(LoadRewarded);
  FIELD(Rewarded);
  FIELD(LoadBanner);
  FIELD(Banner);
}

ENGINE_DESCRIBE(AbstractMobileAdsService) {
  FIELD(isTestMode);
  FIELD(AndroidKey);
  FIELD(AndroidPlacements);
  FIELD(IOSKey);
  FIELD(IOSPlacements);
}

// Neither this class nor its bases set hasInitialized, so HasInitialized stays false.
ENGINE_DESCRIBE(IronSourceAdsService) {}
ENGINE_DESCRIBE(ATTPermissionRequest) {}

}  // namespace qz
