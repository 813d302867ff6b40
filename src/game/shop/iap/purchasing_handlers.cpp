/*
 * Listens for completed purchases while enabled and records them on the product. The real-money
 * handler finds the product by its store id, drops unknown or already purchased ones, and passes
 * the rest to a virtual step that sets the flags. The handler for game currencies takes the
 * product from the button in the event. Both keep that button in a member, where subclasses can
 * reach it after the base step.
 */
#include "game/shop/iap/purchasing_handlers.h"

#include "game/economy/economy_events.h"
#include "game/economy/shop/currency_buy_button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/iap/kv_iap_button.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(IAPPurchasingHandler) {
  REQUIRED(_IAPProductSOContainer);
  REQUIRED(isRemoveAds);
}

void IAPPurchasingHandler::OnEnable() {
  GameEventHandler::AddActionEvent(IAPEventCode::OnProcessPurchase, this, &IAPPurchasingHandler::OnProcessPurchase);
}

void IAPPurchasingHandler::OnDisable() {
  GameEventHandler::RemoveActionEvent(IAPEventCode::OnProcessPurchase, this, &IAPPurchasingHandler::OnProcessPurchase);
}

void IAPPurchasingHandler::OnProcessPurchase(const EventParams& parameters) {
  const auto productId = parameters.Get<std::string>(0);
  // Replaced on each event, so a purchase that comes without a button does not leave the previous
  // one in place.
  _IAPButton = parameters.Has(1) ? parameters.Get<Ref<KV_IAPButton>>(1) : nullptr;
  const bool withoutButton = !_IAPButton;
  const auto product = _IAPProductSOContainer->GetIAPProductSO(productId);
  // This test comes before the virtual step, so overrides of HandleProcessPurchase receive a
  // product that exists and is not marked as bought.
  if (!product || product->IsPurchased()) return;
  HandleProcessPurchase(product, withoutButton);
}

void IAPPurchasingHandler::HandleProcessPurchase(Ref<IAPProductSO> product, bool processedWithoutButton) {
  product->SetIsPurchased(true);
  const bool consumable = product->productType == ProductType::Consumable;
  // A consumable processed without a button leaves the ads setting alone. A non-consumable sets it
  // either way, so a purchase that the store hands back removes ads again.
  if (product->isRemoveAds && !(consumable && processedWithoutButton)) isRemoveAds->SetValue(true);
}

ENGINE_DESCRIBE(CurrencyProductPurchasingHandler) {}

void CurrencyProductPurchasingHandler::OnEnable() {
  GameEventHandler::AddActionEvent(EconomyEventCode::OnPurchaseItemCompleted, this,
                                   &CurrencyProductPurchasingHandler::OnProcessPurchase);
}

void CurrencyProductPurchasingHandler::OnDisable() {
  GameEventHandler::RemoveActionEvent(EconomyEventCode::OnPurchaseItemCompleted, this,
                                      &CurrencyProductPurchasingHandler::OnProcessPurchase);
}

void CurrencyProductPurchasingHandler::OnProcessPurchase(const EventParams& parameters) {
  currencyBuyButton = parameters.Get<Ref<CurrencyBuyButton>>(0);
  if (const auto product = currencyBuyButton->currencyProductSO()) product->SetIsPurchased(true);
}

}  // namespace qz
