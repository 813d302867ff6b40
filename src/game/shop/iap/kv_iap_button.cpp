/*
 * Extends the shop button so that its setup waits for the store and its prices come from it.
 * Enabling the button or giving it a product goes straight to the base class when the store is
 * initialised, and otherwise through a coroutine that makes the same call later. A click hands the
 * button to the store, and the purchase events make it check again whether it may be pressed. The
 * original price is worked out from the store's localised price text.
 */
#include "game/shop/iap/kv_iap_button.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/iap/store_service.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(KV_IAPButton) { FIELD_AS(m_CartType, "cartType"); }

namespace {

bool StoreIsReady() {
  const auto store = StoreService::Instance();
  return store && store->HasInitialized();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Empty when the button holds another kind of product, so callers check it. Inside this class the
// method's name hides the type's, hence the qz:: qualifier.
Ref<IAPProductSO> KV_IAPButton::IAPProductSO() const { return shopProductSO.As<qz::IAPProductSO>(); }

void KV_IAPButton::OnEnable() {
  if (StoreIsReady()) return ShopBuyButton::OnEnable();
  // The null product tells the coroutine to resume the enable step and not a product setup.
  Start(SetUpWhenStoreIsReady(nullptr));
}

void KV_IAPButton::OverrideSetup(Ref<ShopProductSO> product) {
  if (StoreIsReady()) return ShopBuyButton::OverrideSetup(product);
  Start(SetUpWhenStoreIsReady(product));
}

Routine KV_IAPButton::SetUpWhenStoreIsReady(Ref<ShopProductSO> product) {
  co_await Until([] { return StoreIsReady(); });
  if (product) {
    ShopBuyButton::OverrideSetup(product);
  } else {
    ShopBuyButton::OnEnable();
  }
}

void KV_IAPButton::SubscribeEvents() {
  ShopBuyButton::SubscribeEvents();
  // Both outcomes lead to the same check, so a product bought through another button also updates
  // this one.
  GameEventHandler::AddActionEvent(IAPEventCode::OnPurchaseItemCompleted, this, &KV_IAPButton::Recheck);
  GameEventHandler::AddActionEvent(IAPEventCode::OnPurchaseFailed, this, &KV_IAPButton::Recheck);
}

void KV_IAPButton::UnsubscribeEvents() {
  ShopBuyButton::UnsubscribeEvents();
  GameEventHandler::RemoveActionEvent(IAPEventCode::OnPurchaseItemCompleted, this, &KV_IAPButton::Recheck);
  GameEventHandler::RemoveActionEvent(IAPEventCode::OnPurchaseFailed, this, &KV_IAPButton::Recheck);
}

void KV_IAPButton::CheckButtonInteractive() {
  const auto product = IAPProductSO();
  if (!product) return;
  const auto store = StoreService::Instance();
  // A consumable can be pressed again after it is bought; other products are disabled once
  // purchased. Without a store service, the product's own type decides.
  const bool consumable = store ? store->IsConsumable(*product) : product->productType == ProductType::Consumable;
  SetIsInteractiable(consumable || !product->IsPurchased());
}

void KV_IAPButton::OnButtonClicked() {
  if (const auto store = StoreService::Instance()) store->Purchase(this);
}

std::string KV_IAPButton::OriginalPriceText(const qz::IAPProductSO& product, std::string_view localized,
                                            std::optional<double> localPrice, const Culture& culture) {
  // Without a readable local price, or with a price of nothing, there is no rate to convert by.
  if (localized.empty() || !localPrice || product.price == 0) return product.defaultOriginalPrice();
  // The first character tells on which side the currency sign stands: "$4.99" starts with the
  // sign, "4.99 €" with the number.
  const bool numberFirst = IsDigit(localized.front());
  std::string sign;
  if (numberFirst) {
    // Walks back from the end to just after the last digit, so "4.99 €" yields " €" with its
    // space, which the result then keeps.
    size_t start = localized.size();
    while (start > 0 && !IsDigit(localized[start - 1])) --start;
    sign = std::string(localized.substr(start));
  } else {
    // Takes everything before the first digit, so "$4.99" yields "$".
    size_t end = 0;
    while (end < localized.size() && !IsDigit(localized[end])) ++end;
    sign = std::string(localized.substr(0, end));
  }
  // Scales the local price by the ratio of the two configured prices. A local price of 600 with
  // prices 5 and 10 gives 600 * 10 / 5 = 1200, which is written without decimals because it
  // reaches 1000.
  const double original = *localPrice * product.originalPrice / product.price;
  const std::string number = ToText(original, original >= 1000 ? "N0" : "N2", culture);
  return numberFirst ? number + sign : sign + number;
}

void KV_IAPButton::SetupView() {
  ShopBuyButton::SetupView();
  const auto product = IAPProductSO();
  const auto store = StoreService::Instance();
  if (!product || !store) return;
  const std::string localized = store->LocalizedPriceString(*product);
  SetText(priceTxt.valueText, store->PriceText(*product));
  if (priceTxt.originalValueText) {
    SetText(
        priceTxt.originalValueText,
        OriginalPriceText(*product, localized, localized.empty() ? std::nullopt : store->PriceInLocalCurrency(*product),
                          store->culture()));
  }
  ShowDiscountRate(priceTxt.discountRateText, static_cast<float>(product->discountRate));
}

ENGINE_DESCRIBE(PackIAP) { FIELD(m_RewardValueText); }

void PackIAP::OnStart() {
  const auto product = IAPProductSO();
  if (!m_RewardValueText || !product) return;
  // Only one amount is shown: that of the first currency entry, or of the first general item when
  // the pack holds no currency.
  if (!product->currencyItems.empty()) {
    m_RewardValueText->SetText(ToText(product->currencyItems.begin()->second.value));
  } else if (!product->generalItems.empty()) {
    m_RewardValueText->SetText(ToText(product->generalItems.begin()->second.value));
  }
}

}  // namespace qz
