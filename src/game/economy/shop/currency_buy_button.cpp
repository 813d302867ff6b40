/*
 * Sells a product for a currency of the game. The base class handles the binding, the click and
 * the granted amounts; this one adds the price texts, watches the balance of the product's
 * currency, and turns a press into a single wallet transaction. Affordability is only announced to
 * listeners, while the transaction decides whether a purchase goes through. The bound product has
 * to be a `CurrencyProductSO`.
 */
#include "game/economy/shop/currency_buy_button.h"

#include "engine/core/strings.h"
#include "engine/text/locale/localization.h"
#include "engine/ui/controls/button.h"
#include "game/economy/currency_manager.h"
#include "game/economy/economy_events.h"
#include "game/economy/shop/shop_product_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/localization_helper.h"
#include "game/framework/localization_term.h"
#include "game/items/item_so.h"
#include "game/items/modules/card_item_module.h"

namespace qz {

ENGINE_DESCRIBE(CurrencyBuyButton) {
  FIELD(OnPurchaseItem);
  FIELD(sinkLocationProvider);
}

Ref<CurrencyProductSO> CurrencyBuyButton::currencyProductSO() const { return shopProductSO.As<CurrencyProductSO>(); }

Ref<CurrencySO> CurrencyBuyButton::currencySO() const {
  const auto manager = CurrencyManager::Instance();
  const auto product = currencyProductSO();
  return manager && product ? manager->GetCurrencySO(product->currencyType) : nullptr;
}

bool CurrencyBuyButton::IsInteractiable() const { return Base::IsInteractiable(); }

void CurrencyBuyButton::SetIsInteractiable(bool interactable) {
  // Unlike the base version this leaves the button itself alone and does not compare with the last
  // value, so listeners may hear the same answer twice.
  if (!IsLockBtn()) OnInteractiveChanged.Raise(interactable);
}

void CurrencyBuyButton::SetupView() {
  Base::SetupView();
  const CurrencyProductSO& product = *currencyProductSO();
  // A price of zero or less is shown as the translated word for free.
  if (product.price <= 0.f) {
    SetText(priceTxt.valueText, LocalizationHelper::TranslateTerm(LocalizationTerm::RVButtonBehavior_Title_Free));
  } else {
    SetText(priceTxt.valueText, ToRoundedText(product.price));
  }
  SetText(priceTxt.originalValueText, ToRoundedText(product.originalPrice));
  ShowDiscountRate(priceTxt.discountRateText, static_cast<float>(product.discountRate));
}

void CurrencyBuyButton::CheckButtonInteractive() {
  const auto manager = CurrencyManager::Instance();
  const auto product = currencyProductSO();
  SetIsInteractiable(manager && product && manager->IsAffordable(product->currencyType, product->price));
}

// The price and the currencies, cards and counters that it buys are one transaction: a kill leaves the pack wholly
// bought or not at all. Other items (boxes to open), the bought count and the flying icons belong to the purchase
// handlers.
void CurrencyBuyButton::OnButtonClicked() {
  const auto product = currencyProductSO();
  // The charge is rounded to a whole number, so a price of 99.6 costs 100.
  const float price = static_cast<float>(ExtensionMethods::RoundToInt(product->price));
  Wallet::Transaction tx(sinkLocationProvider.GetLocation(), sinkLocationProvider.GetItemId());
  tx.Spend(product->currencyType, price);
  for (const auto& [currency, amount] : product->currencyItems) tx.Acquire(currency, amount.value);
  for (const auto& [item, amount] : product->generalItems) {
    // Items without a card module are left out here, because the wallet would refuse the whole
    // purchase over one of them.
    if (item && item->GetModule<CardItemModule>()) tx.AddCards(item, static_cast<int>(amount.value));
  }
  for (const auto& [counter, amount] : product->consumableItems) {
    if (counter)
      tx.Then([counter, add = static_cast<int>(amount.value)] { counter->SetValue(counter->value() + add); });
  }
  const bool ok = tx.Commit();
  // Any refusal by the wallet, not just a short balance, is sent as the unaffordable event.
  GameEventHandler::Invoke(
      EnumValue(ok ? EconomyEventCode::OnPurchaseItemCompleted : EconomyEventCode::OnPurchaseUnaffordableItem),
      Ref<CurrencyBuyButton>(this));
  OnPurchaseItem.Raise(ok);
}

void CurrencyBuyButton::SubscribeEvents() {
  Base::SubscribeEvents();
  if (const auto currency = currencySO()) currency->onValueChanged.Add(this, &CurrencyBuyButton::HandleIncomeChanged);
}

void CurrencyBuyButton::UnsubscribeEvents() {
  Base::UnsubscribeEvents();
  // The currency is looked up through the product still bound, so this has to run before the
  // product is replaced, or the listener stays on the old currency.
  if (const auto currency = currencySO())
    currency->onValueChanged.Remove(this, &CurrencyBuyButton::HandleIncomeChanged);
}

}  // namespace qz
