#pragma once

#include "game/economy/shop/shop_buy_button.h"
#include "game/foundation/variables/variable.h"

namespace qz {

class CurrencyProductSO;
class CurrencySO;

/// Buys its product with a currency of the game. It stays pressable when the balance is short, so that the shop can
/// say what is missing; whether the price is affordable goes out through `OnInteractiveChanged`.
class CurrencyBuyButton : public ShopBuyButton {
 public:
  Ref<CurrencyProductSO> currencyProductSO() const;
  /// Empty without a currency manager.
  Ref<CurrencySO> currencySO() const;

  bool IsInteractiable() const override;
  void SetIsInteractiable(bool interactable) override;

  /// With the outcome of each press.
  ActionList<bool> OnPurchaseItem;

 protected:
  void SetupView() override;
  void OnButtonClicked() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void CheckButtonInteractive() override;

 private:
  ENGINE_TYPE(CurrencyBuyButton, ShopBuyButton);
  void HandleIncomeChanged(const ValueDataChanged<float>& change) { CheckButtonInteractive(); }

  ResourceLocationProvider sinkLocationProvider;  ///< Where the payment is reported.
};

}  // namespace qz
