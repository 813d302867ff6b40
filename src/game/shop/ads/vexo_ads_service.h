#pragma once

#include "game/shop/ads/abstract_ads_service.h"

namespace qz {

/// Advertisements through the publisher's kit that the phone gives (`Phone::ads`). A rewarded request answers
/// `onRVAvailable(false)` alone when no video is ready; otherwise `onRVAvailable(true)` and later exactly one of
/// `onCompleted` and `onFailed`. Each close reports the placement of the latest show.
class VEXOAdsService : public AbstractMobileAdsService {
 public:
  void Initialize() override;
  bool IsReadyInterstitial() const override;
  bool IsReadyRewarded() const override;
  bool IsReadyBanner() const override { return true; }
  void ShowRewardedAd(AdsLocation location, AdCallback onCompleted, AdCallback onFailed,
                      AdAvailabilityCallback onRVAvailable, std::vector<std::string> parameters) override;
  void ShowInterstitialAd(AdsLocation location, AdCallback onCompleted, std::vector<std::string> parameters) override;
  void ShowBanner() override;
  void HideBanner() override;

 private:
  ENGINE_TYPE(VEXOAdsService, AbstractMobileAdsService);
  void OnRewardedResult(bool success);
  void OnInterstitialContinue();

  AdCallback onCompleted;
  AdCallback onFailed;
  AdsLocation currentLocation = AdsLocation::None;
};

}  // namespace qz
