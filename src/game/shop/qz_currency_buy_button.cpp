/*
 * Puts a confirmation box between a tap and the base button's purchase. A tap that qualifies fills
 * the shared message box and waits; a positive answer then runs the same base handler that an
 * unconfirmed tap runs directly. The asking flag ties the steps together, so an answer counts only
 * while this button's question is open.
 */
#include "game/shop/qz_currency_buy_button.h"

#include "engine/text/locale/localization.h"
#include "game/economy/currency_manager.h"
#include "game/economy/shop/shop_product_so.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/framework/messages/message_manager.h"

namespace qz {

ENGINE_DESCRIBE(QZCurrencyBuyButton) { FIELD(confirm); }

void QZCurrencyBuyButton::OnButtonClicked() {
  const auto product = currencyProductSO();
  const auto manager = CurrencyManager::Instance();
  // A missing product or manager counts as not affordable, which also keeps the product reads
  // below from touching null.
  const bool affordable = product && manager && manager->IsAffordable(product->currencyType, product->price);
  // With no question to ask, or no box to ask it in, the tap goes straight to the base button,
  // which also handles a price the player cannot pay.
  if (!confirm || !affordable || product->currencyItems.empty() || !MessageManager::Instance()) {
    CurrencyBuyButton::OnButtonClicked();
    return;
  }
  // The message names the first currency item only, even if the product holds several.
  const auto& [currency, amount] = *product->currencyItems.begin();
  // The box is shared, so it is reset before the texts are set; afterwards, the reset could undo
  // them.
  MessageManager::ResetPropertiesToDefault();
  const auto name = [](CurrencyType type) {
    return Localization::Translate(fmt::format("Packs_Currency_{}", EnumName(type)));
  };
  MessageManager::SetTitle(Localization::Translate("Shop_ConfirmTitle"));
  MessageManager::SetMessage(
      Localization::Translate("Shop_ConfirmMessage", {{"Amount", ToRoundedText(amount.value)},
                                                      {"Currency", name(currency)},
                                                      {"Price", ToRoundedText(product->price)},
                                                      {"PriceCurrency", name(product->currencyType)}}));
  MessageManager::SetPositiveText(Localization::Translate("Shop_ConfirmBuy"));
  MessageManager::SetNegativeText(Localization::Translate("Shop_ConfirmCancel"));
  MessageManager::Show(true, true, true);
  // The box forgets its listeners once it has hidden, so each showing answers once.
  MessageManager::OnButtonClicked().Remove(this, &QZCurrencyBuyButton::HandleAnswer);
  MessageManager::OnButtonClicked().Add(this, &QZCurrencyBuyButton::HandleAnswer);
  asking = true;
}

void QZCurrencyBuyButton::HandleAnswer(const ClickedEventData& data) {
  MessageManager::OnButtonClicked().Remove(this, &QZCurrencyBuyButton::HandleAnswer);
  if (!asking) return;
  // Cleared before buying, so one question leads to at most one purchase.
  asking = false;
  if (data.isPositive) CurrencyBuyButton::OnButtonClicked();
}

// A button that leaves the screen while it asks takes its question with it: nothing is bought behind the player's
// back by an answer to a screen that is gone.
void QZCurrencyBuyButton::OnDisable() {
  Base::OnDisable();
  // Without an open question the box on screen may belong to something else, so it is left alone.
  if (!asking) return;
  asking = false;
  MessageManager::OnButtonClicked().Remove(this, &QZCurrencyBuyButton::HandleAnswer);
  if (MessageManager::Instance()) MessageManager::Hide();
}

}  // namespace qz
