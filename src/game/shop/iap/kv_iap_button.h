#pragma once

#include "engine/core/format.h"
#include "game/economy/shop/shop_buy_button.h"
#include "game/shop/purchase_types.h"

namespace qz {

class IAPProductSO;

/// Buys its product with real money, through the store. It shows the store's price and, beside it, the original
/// price in the same currency.
class KV_IAPButton : public ShopBuyButton {
 public:
  CartType cartType() const { return m_CartType; }
  Ref<IAPProductSO> IAPProductSO() const;
  void OverrideSetup(Ref<ShopProductSO> product) override;

  /// The original price as the store would write it, from its localised price text `localized`.
  static std::string OriginalPriceText(const qz::IAPProductSO& product, std::string_view localized,
                                       std::optional<double> localPrice, const Culture& culture);

 protected:
  void SetupView() override;
  void OnButtonClicked() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void CheckButtonInteractive() override;
  void OnEnable() override;

 private:
  ENGINE_TYPE(KV_IAPButton, ShopBuyButton);
  Routine SetUpWhenStoreIsReady(Ref<ShopProductSO> product);
  void Recheck() { CheckButtonInteractive(); }

  CartType m_CartType = CartType::shop;
};

/// A real-money button that also shows how much its pack gives.
class PackIAP : public KV_IAPButton {
 protected:
  void OnStart() override;

 private:
  ENGINE_TYPE(PackIAP, KV_IAPButton);

  Ref<Text> m_RewardValueText;
};

}  // namespace qz
