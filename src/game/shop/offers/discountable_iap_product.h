#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class IAPProductSO;

/// An offer sold at its normal price or at a discount, with the products that count as owning it as well.
struct DiscountableIAPProduct {
  Ref<IAPProductSO> normalProduct;
  Ref<IAPProductSO> discountProduct;
  std::vector<Ref<IAPProductSO>> linkedProducts;

  /// Owned in any of its forms.
  bool IsPurchased() const;

  ENGINE_RECORD(DiscountableIAPProduct);
};

}  // namespace qz
