/*
 * Answers whether an offer is already owned by asking its normal, discounted and linked products
 * in turn; one owned product is enough, and empty references are skipped.
 */
#include "game/shop/offers/discountable_iap_product.h"

#include "game/shop/iap/iap_product_so.h"

namespace qz {

ENGINE_DESCRIBE(DiscountableIAPProduct) {
  FIELD(normalProduct);
  FIELD(discountProduct);
  FIELD(linkedProducts);
}

bool DiscountableIAPProduct::IsPurchased() const {
  if (normalProduct && normalProduct->IsPurchased()) return true;
  if (discountProduct && discountProduct->IsPurchased()) return true;
  for (const auto& linked : linkedProducts) {
    if (linked && linked->IsPurchased()) return true;
  }
  return false;
}

}  // namespace qz
