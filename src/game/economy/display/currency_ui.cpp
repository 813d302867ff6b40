/*
 * Keeps a currency counter's text and icon in step with its currency asset. Changes of the balance
 * and of the hidden amount both lead to HandleAmountChanged, which passes the showing value
 * through SetDisplayedAmount to the virtual UpdateText. The subscriptions last from OnEnable to
 * OnDisable, and enabling also refreshes the text.
 */
#include "game/economy/display/currency_ui.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/economy/currency_so.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/foundation/helpers/ui/text_helpers.h"

namespace qz {

ENGINE_DESCRIBE(CurrencyUI) {
  FIELD(OnBuyMoreCurrencyBtnClicked);
  REQUIRED(currencyManagerSO);
  REQUIRED(currencyText);
  FIELD(currencyIcon);
  FIELD(m_BuyMoreBtn);
  FIELD(isTextUpdateEnabled);
  ACTION(BuyMoreCurrency);
}

float CurrencyUI::ActualAmount() const { return currencyManagerSO->ShowingValue(); }

// Ignores isTextUpdateEnabled, so a caller can turn automatic updates off and drive the number
// itself.
void CurrencyUI::SetDisplayedAmount(float amount) {
  displayedAmount = std::max(amount, 0.f);
  UpdateText(displayedAmount);
}

void CurrencyUI::SetIsTextUpdateEnabled(bool enabled) {
  isTextUpdateEnabled = enabled;
  if (enabled) HandleAmountChanged();
}

void CurrencyUI::HandleAmountChanged() {
  if (isTextUpdateEnabled) SetDisplayedAmount(ActualAmount());
}

void CurrencyUI::HandleHiddenValueChanged() {
  const float hidden = currencyManagerSO->HiddenValue();
  // Only a fall counts as a landing: from 30 to 20 bumps the icon, from 0 to 30 does not.
  if (currencyIcon && hidden < lastHiddenValue) {
    // Ends a bump still running, so that quick landings do not start from a half-scaled icon and
    // add up.
    tween::Complete(currencyIcon->object());
    tween::PunchScale(currencyIcon->object(), Vec3(0.22f, 0.22f, 0.f), 0.18f, 4).Unscaled();
  }
  lastHiddenValue = hidden;
  HandleAmountChanged();
}

void CurrencyUI::UpdateText(float amount) {
  currencyText->SetText(ToRoundedText(ExtensionMethods::RoundToInt(amount)));
}

void CurrencyUI::BuyMoreCurrency() { OnBuyMoreCurrencyBtnClicked.Raise(currencyManagerSO->currencyType); }

void CurrencyUI::OnCreate() {
  if (currencyIcon) currencyIcon->SetSprite(currencyManagerSO->icon);
}

void CurrencyUI::OnEnable() {
  currencyManagerSO->onValueChanged.Add(this, &CurrencyUI::HandleBalanceChanged);
  // Taken afresh, so a fall that happened while the counter was disabled does not cause a late
  // bump.
  lastHiddenValue = currencyManagerSO->HiddenValue();
  currencyManagerSO->OnHiddenValueChange.Add(this, &CurrencyUI::HandleHiddenValueChanged);
  if (m_BuyMoreBtn) m_BuyMoreBtn->onClick.Add(this, &CurrencyUI::BuyMoreCurrency);
  HandleAmountChanged();
}

void CurrencyUI::OnDisable() {
  currencyManagerSO->onValueChanged.Remove(this, &CurrencyUI::HandleBalanceChanged);
  currencyManagerSO->OnHiddenValueChange.Remove(this, &CurrencyUI::HandleHiddenValueChanged);
  if (m_BuyMoreBtn) m_BuyMoreBtn->onClick.Remove(this, &CurrencyUI::BuyMoreCurrency);
}

}  // namespace qz
