#pragma once

#include <functional>

#include "game/foundation/prelude.h"
#include "game/shop/ads_types.h"

namespace qz {

class PPrefBoolVariable;

using AdCallback = std::function<void()>;
using AdAvailabilityCallback = std::function<void(bool)>;

/// What shows advertisements. Every callback may be empty. A rewarded request ends in exactly one answer: not
/// available alone, or available and then watched or not watched.
class AbstractAdsService : public Component {
 public:
  virtual bool HasInitialized() const { return hasInitialized; }
  virtual bool IsReadyInterstitial() const { return false; }
  virtual bool IsReadyRewarded() const { return false; }
  virtual bool IsReadyBanner() const { return false; }
  virtual void ShowRewardedAd(AdsLocation location, AdCallback onCompleted, AdCallback onFailed,
                              AdAvailabilityCallback onRVAvailable, std::vector<std::string> parameters);
  virtual void ShowInterstitialAd(AdsLocation location, AdCallback onCompleted, std::vector<std::string> parameters);
  virtual void ShowBanner();
  virtual void HideBanner();

  /// Handed over by the ads manager; no service reads it.
  Ref<PPrefBoolVariable> IsRemoveAds;

 protected:
  bool hasInitialized = false;

 private:
  ENGINE_TYPE(AbstractAdsService, Component);
};

/// The ad units of one platform. Configuration only: no service of this build reads it.
struct Placements {
  bool LoadInterstitial = true;
  std::string Interstitial;
  bool LoadRewarded = true;
  std::string Rewarded;
  bool LoadBanner = true;
  std::string Banner;

  ENGINE_RECORD(Placements);
};

/// The base of services over an ad network, which set themselves up when they are created.
class AbstractMobileAdsService : public AbstractAdsService {
 public:
  virtual void Initialize() {}
  const std::string& Key() const { return AndroidKey; }
  const qz::Placements& Placements() const { return AndroidPlacements; }

 protected:
  void OnCreate() override { Initialize(); }

  bool isTestMode = false;
  std::string AndroidKey;
  qz::Placements AndroidPlacements;
  std::string IOSKey;
  qz::Placements IOSPlacements;

 private:
  ENGINE_TYPE(AbstractMobileAdsService, AbstractAdsService);
};

/// A network that this build does not carry: never ready, and it only logs.
class IronSourceAdsService : public AbstractMobileAdsService {
  ENGINE_TYPE(IronSourceAdsService, AbstractMobileAdsService);
};

/// Asks for permission to track, where a platform wants that asked; this one does not.
class ATTPermissionRequest : public Component {
  ENGINE_TYPE(ATTPermissionRequest, Component);
};

}  // namespace qz
