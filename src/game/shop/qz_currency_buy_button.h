#pragma once

#include "game/economy/shop/currency_buy_button.h"

namespace qz {

struct ClickedEventData;

/// The shop's button for a pack paid with the game's own currencies. A price that can be paid is asked about first,
/// in the game's message box, so that a stray tap spends nothing; a price that cannot goes on at once, as the plain
/// button does, to what the shop offers instead.
class QZCurrencyBuyButton : public CurrencyBuyButton {
 protected:
  void OnButtonClicked() override;
  void OnDisable() override;

 private:
  ENGINE_TYPE(QZCurrencyBuyButton, CurrencyBuyButton);
  void HandleAnswer(const ClickedEventData& data);

  bool confirm = true;  ///< Asks before paying.
  bool asking = false;
};

}  // namespace qz
