/*
 * Forwards currency, advertisement and purchase events to the interface of the family they belong
 * to. Each operation hands its arguments to Deliver unchanged, and the name ILogger stands for a
 * different nested class depending on the struct whose method is running. One operation does more
 * than forward: a finished purchase is delivered in full and then again in a short custom form.
 * Nothing is stored between calls.
 */
#include "game/analytics/families/resource_ad_iap.h"

namespace qz::QZAnalyticsEvents {

void ResourceEvent::ConsumeResource(const Ref<QZAnalyticsManager>& manager, const std::string& itemType,
                                    const std::string& itemId, const std::string& resourceCurrency, float amount) {
  // amount keeps the sign it came with. Spending is told from gaining by the method called, not by
  // a negative number.
  Deliver(manager, &ILogger::ConsumeResource, itemType, itemId, resourceCurrency, amount);
}

void ResourceEvent::AcquireResource(const Ref<QZAnalyticsManager>& manager, const std::string& itemType,
                                    const std::string& itemId, const std::string& resourceCurrency, float amount) {
  Deliver(manager, &ILogger::AcquireResource, itemType, itemId, resourceCurrency, amount);
}

void AdEvents::InterstitialAdShowed(const Ref<QZAnalyticsManager>& manager, AdsLocation location,
                                    const std::vector<std::string>& parameters) {
  Deliver(manager, &ILogger::InterstitialAdShowed, location, parameters);
}

void AdEvents::RewardedAdCompleted(const Ref<QZAnalyticsManager>& manager, AdsLocation location,
                                   const std::vector<std::string>& parameters) {
  Deliver(manager, &ILogger::RewardedAdCompleted, location, parameters);
}

void AdEvents::CustomShowInterstitialAdCompleted(const Ref<QZAnalyticsManager>& manager,
                                                 const std::string& adsPlacement) {
  Deliver(manager, &ILogger::CustomShowInterstitialAdCompleted, adsPlacement);
}

void AdEvents::CustomRewardReceivedInterstitialAdCompleted(const Ref<QZAnalyticsManager>& manager,
                                                           const std::string& adsPlacement) {
  Deliver(manager, &ILogger::CustomRewardReceivedInterstitialAdCompleted, adsPlacement);
}

void AdEvents::CustomRewardedAdCompleted(const Ref<QZAnalyticsManager>& manager, const std::string& adsPlacement) {
  Deliver(manager, &ILogger::CustomRewardedAdCompleted, adsPlacement);
}

void AdEvents::DesignAdsEvent(const Ref<QZAnalyticsManager>& manager, const std::string& eventName) {
  Deliver(manager, &ILogger::DesignAdsEvent, eventName);
}

void IAPEvent::IAPPurchaseComplete(const Ref<QZAnalyticsManager>& manager, const std::string& currency, int amount,
                                   const std::string& itemType, const std::string& itemId, const std::string& cartType,
                                   const SharedAnalyticsParameters& parameters) {
  // The full record goes first, with amount as a whole number of cents: 499 stands for 4.99.
  Deliver(manager, &ILogger::IAPPurchaseComplete, currency, amount, itemType, itemId, cartType, parameters);
  // itemId becomes productName and cartType becomes type; currency, amount, item type and the
  // extra parameters are dropped. A caller of IAPPurchaseComplete should not send the custom event
  // as well, or it is handed on twice for one purchase.
  CustomIAPPurchaseComplete(manager, itemId, cartType);
}

void IAPEvent::CustomIAPPurchaseComplete(const Ref<QZAnalyticsManager>& manager, const std::string& productName,
                                         const std::string& type) {
  Deliver(manager, &ILogger::CustomIAPPurchaseComplete, productName, type);
}

}  // namespace qz::QZAnalyticsEvents
