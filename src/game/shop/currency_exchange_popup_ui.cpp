/*
 * Trades gems for the coins another feature is short of. A show request on the bus stores the
 * wanted amount and the optional answer and fills in both texts; the exchange button then works
 * out the price again from the stored amount, runs the trade and answers. The price comes from a
 * ratio object, for which `ShopProductExchangeRatioVariable` is the kind that derives it from a
 * coin pack. Closing after a click also goes over the bus, so other listeners learn of it.
 */
#include "game/shop/currency_exchange_popup_ui.h"

#include "engine/core/strings.h"
#include "engine/ui/controls/button.h"
#include "game/economy/currency_manager.h"
#include "game/economy/shop/shop_product_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(CurrencyExchangePopupUI) {
  REQUIRED(m_ExchangeButton);
  REQUIRED(m_ExchangeRatio);
  FIELD(m_AmountOfStandardCurrencyText);
  FIELD(m_AmountOfPremiumCurrencyText);
  FIELD(m_ResourceLocationProvider);
  ACTION(OnHidePopup);
}

void CurrencyExchangePopupUI::OnCreate() {
  m_ExchangeButton->onClick.Add(this, &CurrencyExchangePopupUI::OnExchangeButtonClicked);
  GameEventHandler::AddActionEvent(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, this,
                                   &CurrencyExchangePopupUI::OnShowPopup);
  GameEventHandler::AddActionEvent(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI, this,
                                   &CurrencyExchangePopupUI::OnHidePopup);
}

void CurrencyExchangePopupUI::OnDestroy() {
  m_ExchangeButton->onClick.Remove(this, &CurrencyExchangePopupUI::OnExchangeButtonClicked);
  GameEventHandler::RemoveActionEvent(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, this);
  GameEventHandler::RemoveActionEvent(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI, this);
}

// Rounding up means that a fraction of a gem is never given away: at 0.04 gems per coin, 130 coins
// come to 5.2 and cost 6.
int CurrencyExchangePopupUI::CalcRequiredAmountOfPremiumCurrency(float exchangeAmountOfStandardCurrency) const {
  return static_cast<int>(std::ceil(m_ExchangeRatio->value() * exchangeAmountOfStandardCurrency));
}

void CurrencyExchangePopupUI::OnShowPopup(const EventParams& parameters) {
  if (!parameters.Has(0)) return;  // no coins wanted
  m_ExchangeAmountOfStandardCurrency = parameters.GetNumber(0);
  // Cleared first, so that a request without an answer does not reach the previous caller.
  m_ExchangeResponseCallback = nullptr;
  if (parameters.size() >= 2) {
    if (auto callback = parameters.TryGet<std::function<void(bool)>>(1)) m_ExchangeResponseCallback = *callback;
  }
  const std::string coins = ToRoundedText(m_ExchangeAmountOfStandardCurrency);
  const std::string gems = ToRoundedText(CalcRequiredAmountOfPremiumCurrency(m_ExchangeAmountOfStandardCurrency));
  // Filled from the blueprint at each show, because the displayed text no longer holds `{value}`
  // after the first replacement.
  m_AmountOfStandardCurrencyText.SetText(ReplaceAll(m_AmountOfStandardCurrencyText.blueprintText(), "{value}", coins));
  m_AmountOfPremiumCurrencyText.SetText(ReplaceAll(m_AmountOfPremiumCurrencyText.blueprintText(), "{value}", gems));
  Show();
}

void CurrencyExchangePopupUI::OnExchangeButtonClicked() {
  const int gems = CalcRequiredAmountOfPremiumCurrency(m_ExchangeAmountOfStandardCurrency);
  // Copied, so that a show request made from within the answer cannot replace the function while
  // it runs.
  const auto respond = m_ExchangeResponseCallback;
  Wallet::Transaction exchange(m_ResourceLocationProvider.GetLocation(), m_ResourceLocationProvider.GetItemId());
  // Both sides sit in one transaction, so the gems are not taken without the coins being given.
  exchange.Spend(CurrencyType::Premium, static_cast<float>(gems))
      .Acquire(CurrencyType::Standard, m_ExchangeAmountOfStandardCurrency);
  // An empty refusal means nothing stands in the way. `Commit` is tried only then, and its own
  // failure is treated like a refusal.
  if (exchange.Refusal().empty() && exchange.Commit()) {
    if (respond) respond(true);
  } else {
    // The caller hears that the coins were not bought before the shop is asked to move to its gem
    // packs.
    if (respond) respond(false);
    GameEventHandler::Invoke(IAPEventCode::OnJumpToPremiumCurrencyPackSector);
  }
  GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI);
}

// Hiding answers nobody: only the exchange button calls the stored callback.
void CurrencyExchangePopupUI::OnHidePopup() { Hide(); }

ENGINE_DESCRIBE(ShopProductExchangeRatioVariable) { FIELD(m_StandardPackProduct); }

// Worked out at each read, so a changed pack changes the rate: a price of 20 for 500 coins gives
// 0.04 gems per coin. Without a pack it is one gem per coin.
float ShopProductExchangeRatioVariable::value() const {
  if (!m_StandardPackProduct) return 1;
  // `Find` may give null, and a count of zero would divide by zero; the next check covers both.
  const DiscountableValue* coins = m_StandardPackProduct->currencyItems.Find(CurrencyType::Standard);
  // A pack without coins cannot price them; the plain rate keeps the popup usable.
  if (!coins || coins->value <= 0) return 1;
  return m_StandardPackProduct->price / coins->value;
}

}  // namespace qz
