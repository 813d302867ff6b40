/*
 * Declares three separate event families: currency movements, advertisements and real-money
 * purchases. Each struct pairs static operations with its own nested ILogger, so a service can
 * implement one family without taking on the others. The economy emitter feeds ResourceEvent, and
 * the general emitter feeds AdEvents and IAPEvent. The families share no state; the one link
 * between operations is inside IAPEvent, where a completed purchase leads to a second event.
 */
#pragma once

#include <string>
#include <vector>

#include "game/analytics/qz_analytics_manager.h"
#include "game/shop/shop_events.h"

namespace qz::QZAnalyticsEvents {

/// Currency gained and spent.
struct ResourceEvent {
  // Both methods have the same parameter list, so the direction of the movement lies only in which
  // one is called.
  class ILogger {
   public:
    virtual ~ILogger() = default;
    // From EconomyAnalyticsEventEmitter, itemType is the name of the resource location and
    // resourceCurrency is "Money", "Gem" or the currency's own name.
    virtual void ConsumeResource(const std::string& itemType, const std::string& itemId,
                                 const std::string& resourceCurrency, float amount) = 0;
    virtual void AcquireResource(const std::string& itemType, const std::string& itemId,
                                 const std::string& resourceCurrency, float amount) = 0;
  };
  static void ConsumeResource(const Ref<QZAnalyticsManager>& manager, const std::string& itemType,
                              const std::string& itemId, const std::string& resourceCurrency, float amount);
  static void AcquireResource(const Ref<QZAnalyticsManager>& manager, const std::string& itemType,
                              const std::string& itemId, const std::string& resourceCurrency, float amount);
};

/// Advertisements shown and rewards they gave. The operations by location need at least one parameter: the first
/// goes into the placement.
struct AdEvents {
  // The first two events identify the advertisement by an AdsLocation value with a list of texts,
  // the remaining four by a single string.
  class ILogger {
   public:
    virtual ~ILogger() = default;
    virtual void InterstitialAdShowed(AdsLocation location, const std::vector<std::string>& parameters) = 0;
    virtual void RewardedAdCompleted(AdsLocation location, const std::vector<std::string>& parameters) = 0;
    // This method and the three after it share one signature, so a member pointer to the wrong one
    // would still compile in the operation's body.
    virtual void CustomShowInterstitialAdCompleted(const std::string& adsPlacement) = 0;
    virtual void CustomRewardReceivedInterstitialAdCompleted(const std::string& adsPlacement) = 0;
    virtual void CustomRewardedAdCompleted(const std::string& adsPlacement) = 0;
    virtual void DesignAdsEvent(const std::string& eventName) = 0;
  };
  static void InterstitialAdShowed(const Ref<QZAnalyticsManager>& manager, AdsLocation location,
                                   const std::vector<std::string>& parameters);
  static void RewardedAdCompleted(const Ref<QZAnalyticsManager>& manager, AdsLocation location,
                                  const std::vector<std::string>& parameters);
  static void CustomShowInterstitialAdCompleted(const Ref<QZAnalyticsManager>& manager,
                                                const std::string& adsPlacement);
  static void CustomRewardReceivedInterstitialAdCompleted(const Ref<QZAnalyticsManager>& manager,
                                                          const std::string& adsPlacement);
  static void CustomRewardedAdCompleted(const Ref<QZAnalyticsManager>& manager, const std::string& adsPlacement);
  static void DesignAdsEvent(const Ref<QZAnalyticsManager>& manager, const std::string& eventName);
};

/// Real-money purchases. `amount` is in the currency's smallest unit (cents).
struct IAPEvent {
  // One IAPPurchaseComplete operation normally reaches a receiver through both methods, so an
  // implementation that adds up purchases in each would count them double.
  class ILogger {
   public:
    virtual ~ILogger() = default;
    // parameters holds extra named values; the general emitter fills it with "Type" and
    // "PackageName".
    virtual void IAPPurchaseComplete(const std::string& currency, int amount, const std::string& itemType,
                                     const std::string& itemId, const std::string& cartType,
                                     const SharedAnalyticsParameters& parameters) = 0;
    // When this follows a full purchase report, productName holds the item id, not the
    // "PackageName" value of that report.
    virtual void CustomIAPPurchaseComplete(const std::string& productName, const std::string& type) = 0;
  };
  /// Then hands on `CustomIAPPurchaseComplete` with the item id and the cart type, unless the first delivery failed.
  static void IAPPurchaseComplete(const Ref<QZAnalyticsManager>& manager, const std::string& currency, int amount,
                                  const std::string& itemType, const std::string& itemId, const std::string& cartType,
                                  const SharedAnalyticsParameters& parameters);
  // For direct use only where IAPPurchaseComplete is not called for the same purchase, since that
  // operation already ends with this one.
  static void CustomIAPPurchaseComplete(const Ref<QZAnalyticsManager>& manager, const std::string& productName,
                                        const std::string& type);
};

}  // namespace qz::QZAnalyticsEvents
