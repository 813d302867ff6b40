#pragma once

#include "game/economy/currency_type.h"
#include "game/economy/discountable_value.h"
#include "game/economy/product_types.h"
#include "game/foundation/prelude.h"

namespace engine {
class Sprite;
}

namespace qz {

class ItemSO;
class PPrefIntVariable;

/// A pack on sale: what it holds, each with its value before the promotion, what it costs, and how often it was
/// bought. The purchase record is kept under keys made from the asset's name.
class ShopProductSO : public Asset {
 public:
  int PurchasedTime() const;
  void SetPurchasedTime(int times);
  /// Never true for a consumable, which may be bought again and again.
  bool IsPurchased() const;
  /// True counts a purchase.
  void SetIsPurchased(bool purchased);
  void ResetData();

  // For tools that edit products: they keep the price, the original price and the discount in step.
  void OnPriceChange();
  void OnOriginalPriceChange();
  void OnDiscountRateChange();

  Event<Ref<ShopProductSO>> OnProductPurchased;
  ProductType productType = ProductType::Consumable;
  ShopPackType shopPackType = ShopPackType::gemPack;
  std::string productName;
  Ref<Sprite> icon;
  std::string description;
  float price = 0;
  float originalPrice = 0;
  int discountRate = 0;  ///< Percent.
  OrderedMap<CurrencyType, DiscountableValue> currencyItems;
  OrderedMap<Ref<ItemSO>, DiscountableValue> generalItems;
  OrderedMap<Ref<PPrefIntVariable>, DiscountableValue> consumableItems;  ///< Saved counters that the pack raises.

 private:
  ENGINE_TYPE(ShopProductSO, Asset);
  std::string PurchasedTimeKey() const { return name() + "PurchasedTime"; }
  std::string IsPurchasedKey() const { return name() + "_IsPurchased"; }
};

/// A product paid for with a currency of the game.
class CurrencyProductSO : public ShopProductSO {
 public:
  CurrencyType currencyType = CurrencyType::Standard;

 private:
  ENGINE_TYPE(CurrencyProductSO, ShopProductSO);
};

}  // namespace qz
