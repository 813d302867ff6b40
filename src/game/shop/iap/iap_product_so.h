#pragma once

#include "game/economy/shop/shop_product_so.h"
#include "game/shop/purchase_types.h"

namespace qz {

/// A product bought with real money, through the store.
class IAPProductSO : public ShopProductSO {
 public:
  /// "$4.99": what the button shows when the store tells no price.
  std::string defaultPrice() const;
  std::string defaultOriginalPrice() const;

  std::string itemID;  ///< The store's product id.
  ItemType itemType = ItemType::Gem;
  bool isRemoveAds = false;  ///< Buying it switches interstitials and the banner off.

 private:
  ENGINE_TYPE(IAPProductSO, ShopProductSO);
};

/// The real-money products, found by the store's id.
class IAPProductSOContainer : public Asset {
 public:
  /// Logs an error and answers empty when no product has the id.
  Ref<IAPProductSO> GetIAPProductSO(std::string_view productID) const;
  const std::vector<Ref<IAPProductSO>>& products() const { return list; }

 private:
  ENGINE_TYPE(IAPProductSOContainer, Asset);

  std::vector<Ref<IAPProductSO>> list;
};

/// The products bought with the game's currencies, found by name.
class CurrencyProductSOContainer : public Asset {
 public:
  /// Empty when none has the name.
  Ref<CurrencyProductSO> GetProductSO(std::string_view productName) const;

 private:
  ENGINE_TYPE(CurrencyProductSOContainer, Asset);

  std::vector<Ref<CurrencyProductSO>> list;
};

}  // namespace qz
