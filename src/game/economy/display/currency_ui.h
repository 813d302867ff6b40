#pragma once

#include "game/economy/currency_type.h"
#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qz {

class CurrencySO;

/// A counter of one currency: its icon and its balance as a short number. While acquired icons fly, it shows the
/// balance less what they still carry, so it counts up as each one lands.
class CurrencyUI : public Component {
 public:
  /// What the counter should show: the balance less the amount held back.
  virtual float ActualAmount() const;
  Ref<Image> CurrencyIcon() const { return currencyIcon; }
  float DisplayedAmount() const { return displayedAmount; }
  /// Shows at least 0.
  void SetDisplayedAmount(float amount);
  bool IsTextUpdateEnabled() const { return isTextUpdateEnabled; }
  /// Turning it on catches up at once.
  void SetIsTextUpdateEnabled(bool enabled);

  void HandleAmountChanged();
  void BuyMoreCurrency();

  ActionList<CurrencyType> OnBuyMoreCurrencyBtnClicked;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Rounds with halves to even, then shortens with K, M, B, T or Q.
  virtual void UpdateText(float amount);

  Ref<CurrencySO> currencyManagerSO;
  Ref<Text> currencyText;

 private:
  ENGINE_TYPE(CurrencyUI, Component);
  void HandleBalanceChanged(const ValueDataChanged<float>& change) { HandleAmountChanged(); }
  /// A landed icon gives the counter's icon a bump.
  void HandleHiddenValueChanged();

  Ref<Image> currencyIcon;
  Ref<Button> m_BuyMoreBtn;
  float displayedAmount = 0;
  bool isTextUpdateEnabled = true;
  float lastHiddenValue = 0;
};

}  // namespace qz
