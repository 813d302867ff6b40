#pragma once

#include "game/foundation/singleton.h"
#include "game/foundation/variables/variable.h"
#include "game/shop/ads/abstract_ads_service.h"

namespace qz {

/// The one way to advertisements. It freezes the game while an ad covers the screen, and keeps the saved choice to
/// remove ads, which stops interstitials and the banner but never rewarded videos.
class AdsManager : public Singleton<AdsManager> {
 public:
  Ref<AbstractAdsService> adsService() const { return mobileAdsService; }
  virtual bool HasInitialized() const { return mobileAdsService && mobileAdsService->HasInitialized(); }
  virtual bool IsReadyInterstitial() const { return mobileAdsService && mobileAdsService->IsReadyInterstitial(); }
  virtual bool IsReadyRewarded() const { return mobileAdsService && mobileAdsService->IsReadyRewarded(); }
  virtual bool IsReadyBanner() const { return mobileAdsService && mobileAdsService->IsReadyBanner(); }
  /// Does nothing at all once ads are removed: `onCompleted` is not called either.
  virtual void ShowInterstitialAd(AdsLocation location, AdCallback onCompleted, std::vector<std::string> parameters);
  virtual void ShowRewardedAd(AdsLocation location, AdCallback onCompleted, AdCallback onFailed,
                              AdAvailabilityCallback onRVAvailable, std::vector<std::string> parameters);
  virtual void ShowBanner();
  virtual void HideBanner();
  void RemoveAds();
  bool IsRemoveAds() const;
  bool isWatchingAd() const { return m_IsWatchingAd; }

  void PauseApp(bool isPause);

 protected:
  void OnCreateInstance() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnRemoveAdsPurchased(const ValueDataChanged<bool>& change);

 private:
  ENGINE_TYPE(AdsManager, Singleton<AdsManager>);
  void OnShowAd() { PauseApp(true); }
  void OnCloseAd() { PauseApp(false); }
  Routine ShowBannerWhenReady();

  Ref<AbstractAdsService> mobileAdsService;
  Ref<AbstractAdsService> editorAdsService;  ///< Not read by this build.
  bool isUseBannerAd = false;
  Ref<PPrefBoolVariable> isRemoveAds;
  bool m_IsWatchingAd = false;
  float originTimeScale = 1.f;
};

}  // namespace qz
