#pragma once

#include "game/shop/ads/abstract_ads_service.h"

namespace engine {
class Button;
}  // namespace engine

namespace qz {

/// Advertisements simulated on this machine: panels that say plainly that no real ad is shown, with buttons for the
/// outcomes. Nothing is sent anywhere. Each request is answered on a later frame; without simulation every video counts
/// as watched and every interstitial as seen.
class EditorAdsService : public AbstractAdsService {
 public:
  bool HasInitialized() const override { return true; }
  bool IsReadyInterstitial() const override { return true; }
  bool IsReadyRewarded() const override { return !isSimulateAdsBehaviour || rewardedAdsIsReady; }
  bool IsReadyBanner() const override { return true; }
  void ShowRewardedAd(AdsLocation location, AdCallback onCompleted, AdCallback onFailed,
                      AdAvailabilityCallback onRVAvailable, std::vector<std::string> parameters) override;
  void ShowInterstitialAd(AdsLocation location, AdCallback onCompleted, std::vector<std::string> parameters) override;
  void ShowBanner() override;
  void HideBanner() override;

  /// The simulated video's buttons.
  void RewardedSucceeded() { EndRewarded(true); }
  void RewardedFailed() { EndRewarded(false); }
  void InterstitialClosed();

  bool isSimulateAdsBehaviour = true;
  bool rewardedAdsIsReady = true;
  float interstitialClosableAfter = 3.f;  ///< Real seconds before the simulated interstitial can be closed.

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(EditorAdsService, AbstractAdsService);
  /// The request that a panel shows.
  struct Pending {
    bool active = false;
    AdsLocation location = AdsLocation::None;
    AdCallback onCompleted, onFailed;
    std::vector<std::string> parameters;
  };
  Routine Rewarded(AdsLocation location, AdCallback onCompleted, AdCallback onFailed,
                   AdAvailabilityCallback onRVAvailable, std::vector<std::string> parameters);
  Routine Interstitial(AdsLocation location, AdCallback onCompleted, std::vector<std::string> parameters);
  void EndRewarded(bool success);
  Routine UnlockInterstitialClose();

  Ref<SceneObject> bannerAdsContainer;
  Ref<SceneObject> interstitialAdContainer;
  Ref<SceneObject> rewardedAdContainer;
  Ref<Button> interstitialAdOkayBtn;
  Ref<Button> rewardedAdSuccessBtn;
  Ref<Button> rewardedFailBtn;

  Pending rewarded_;
  Pending interstitial_;
};

}  // namespace qz
