/*
 * Turns closed advertisements and completed purchases into analytics events, listening from
 * OnCreate to OnDestroy. Price texts are converted to whole cents on the way, and no state is kept
 * between events.
 */
#include "game/analytics/general/qz_general_analytics_event_emitter.h"

#include <cmath>
#include <regex>

#include "game/analytics/families/resource_ad_iap.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/iap/kv_iap_button.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(QZGeneralAnalyticsEventEmitter) {}

void QZGeneralAnalyticsEventEmitter::OnCreate() {
  GameEventHandler::AddActionEvent(AdvertisingEventCode::OnCloseAd, this, &QZGeneralAnalyticsEventEmitter::OnCloseAd);
  GameEventHandler::AddActionEvent(IAPEventCode::OnPurchaseItemCompleted, this,
                                   &QZGeneralAnalyticsEventEmitter::OnPurchaseItemCompleted);
}

void QZGeneralAnalyticsEventEmitter::OnDestroy() {
  GameEventHandler::RemoveActionEvent(AdvertisingEventCode::OnCloseAd, this,
                                      &QZGeneralAnalyticsEventEmitter::OnCloseAd);
  GameEventHandler::RemoveActionEvent(IAPEventCode::OnPurchaseItemCompleted, this,
                                      &QZGeneralAnalyticsEventEmitter::OnPurchaseItemCompleted);
}

void QZGeneralAnalyticsEventEmitter::OnCloseAd(AdsType type, AdsLocation location, bool success) {
  // Both conditions must hold: a rewarded video closed with success false is not reported, nor is
  // a successful advertisement of another type.
  if (!success || type != AdsType::Rewarded) return;
  QZAnalyticsEvents::AdEvents::RewardedAdCompleted(QZAnalyticsManager::Instance(), location, {});
}

int QZGeneralAnalyticsEventEmitter::PriceInCents(std::string_view priceText) {
  // Built once and reused by later calls. Digits before the point are optional, so ".99" gives 99
  // and "5" gives 500.
  static const std::regex number(R"(([-+]?[0-9]*\.?[0-9]+))");
  std::cmatch match;
  if (!std::regex_search(priceText.data(), priceText.data() + priceText.size(), match, number)) return 0;
  // Rounding matters: 4.99 as a float lies slightly below 4.99, so the product falls just under
  // 499 and a bare cast would give 498.
  return static_cast<int>(std::nearbyint(std::stof(match[1].str()) * 100.f));
}

void QZGeneralAnalyticsEventEmitter::OnPurchaseItemCompleted(Ref<KV_IAPButton> button) {
  // The button must have a product, which supplies the price, item and package fields.
  const Ref<IAPProductSO> product = button->IAPProductSO();
  QZAnalyticsEvents::IAPEvent::IAPPurchaseComplete(
      QZAnalyticsManager::Instance(), "USD", PriceInCents(product->defaultPrice()), EnumName(product->itemType),
      product->itemID, EnumName(button->cartType()),
      MakeAnalyticsParameters({{"Type", EnumName(product->productType)}, {"PackageName", product->productName}}));
}

}  // namespace qz
