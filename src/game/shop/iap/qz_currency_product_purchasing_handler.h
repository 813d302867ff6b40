#pragma once

#include "game/shop/iap/purchasing_handlers.h"

namespace qz {

/// After a pack bought with the game's currencies is paid (its button pays the price and the contents in one
/// transaction): the icons fly from the button to the counters, and its boxes open.
class QZCurrencyProductPurchasingHandler : public CurrencyProductPurchasingHandler {
 protected:
  void OnProcessPurchase(const EventParams& parameters) override;

 private:
  ENGINE_TYPE(QZCurrencyProductPurchasingHandler, CurrencyProductPurchasingHandler);
};

}  // namespace qz
