/*
 * Keeps a product's purchase record in the preferences and its price fields in step. The count and
 * the purchased flag are separate entries: a consumable raises the count but never stores the
 * flag.
 */
#include "game/economy/shop/shop_product_so.h"

#include "engine/render/texture/sprite.h"
#include "engine/storage/preferences.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/item_so.h"

namespace qz {

ENGINE_DESCRIBE(ShopProductSO) {
  FIELD(productType);
  FIELD(shopPackType);
  FIELD(productName);
  FIELD(icon);
  FIELD(description);
  FIELD(price);
  FIELD(originalPrice);
  FIELD(discountRate);
  FIELD(currencyItems);
  FIELD(generalItems);
  FIELD(consumableItems);
}

int ShopProductSO::PurchasedTime() const { return Preferences::GetInt(PurchasedTimeKey()); }

void ShopProductSO::SetPurchasedTime(int times) { Preferences::SetInt(PurchasedTimeKey(), times); }

bool ShopProductSO::IsPurchased() const {
  return productType != ProductType::Consumable && Preferences::GetInt(IsPurchasedKey()) == 1;
}

void ShopProductSO::SetIsPurchased(bool purchased) {
  if (purchased) {
    // The count is raised before the event, so listeners read the new number. Passing false clears
    // the flag and keeps the count.
    SetPurchasedTime(PurchasedTime() + 1);
    OnProductPurchased.Raise(this);
  }
  if (productType != ProductType::Consumable) Preferences::SetInt(IsPurchasedKey(), purchased);
}

void ShopProductSO::ResetData() {
  Preferences::DeleteKey(PurchasedTimeKey());
  Preferences::DeleteKey(IsPurchasedKey());
}

void ShopProductSO::OnPriceChange() {
  // The original price never falls below the price: with 10 against 8 it becomes 10.
  originalPrice = std::max(originalPrice, price);
  OnOriginalPriceChange();
}

void ShopProductSO::OnOriginalPriceChange() {
  // The cast drops the fraction, so 33.3 is kept as 33.
  discountRate = static_cast<int>(DiscountableValue{price, originalPrice}.discountRate());
}

// A price of 75 at 25 percent gives 75 / 0.75 = 100. The rate has to stay below 100 for a finite
// result.
void ShopProductSO::OnDiscountRateChange() { originalPrice = price / (1.f - static_cast<float>(discountRate) / 100.f); }

ENGINE_DESCRIBE(CurrencyProductSO) { FIELD(currencyType); }

}  // namespace qz
