/*
 * Describes the product assets' fields and finds a product in its container by a scan in list
 * order. Empty entries are skipped, and the first match wins if two products share a key.
 */
#include "game/shop/iap/iap_product_so.h"

#include "engine/core/format.h"

namespace qz {

ENGINE_DESCRIBE(IAPProductSO) {
  FIELD(itemID);
  FIELD(itemType);
  FIELD(isRemoveAds);
}

std::string IAPProductSO::defaultPrice() const { return FormatText("${0}", price); }
std::string IAPProductSO::defaultOriginalPrice() const { return FormatText("${0}", originalPrice); }

ENGINE_DESCRIBE(IAPProductSOContainer) { FIELD(list); }

Ref<IAPProductSO> IAPProductSOContainer::GetIAPProductSO(std::string_view productID) const {
  for (const auto& product : list) {
    if (product && product->itemID == productID) return product;
  }
  LogError("Can't get product SO (please check the using IAPProductSOContainer)");
  return nullptr;
}

ENGINE_DESCRIBE(CurrencyProductSOContainer) { FIELD(list); }

Ref<CurrencyProductSO> CurrencyProductSOContainer::GetProductSO(std::string_view productName) const {
  for (const auto& product : list) {
    if (product && product->productName == productName) return product;
  }
  // A miss is silent here, unlike in the lookup by store id, so callers must check the result.
  return nullptr;
}

}  // namespace qz
