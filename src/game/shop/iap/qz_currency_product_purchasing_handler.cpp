/*
 * Presents a completed purchase: it starts one icon animation for each currency that has a
 * counter, then sends all the boxes in a single unpack event. It adds no currency itself.
 */
#include "game/shop/iap/qz_currency_product_purchasing_handler.h"

#include "engine/ui/ui_rect.h"
#include "game/economy/currency_manager.h"
#include "game/economy/shop/currency_buy_button.h"
#include "game/economy/shop/shop_product_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/packs_events.h"

namespace qz {

namespace {

bool ShownOnTheBar(CurrencyType type) {
  return type == CurrencyType::Standard || type == CurrencyType::Premium || type == CurrencyType::EventTicket;
}

}  // namespace

ENGINE_DESCRIBE(QZCurrencyProductPurchasingHandler) {}

void QZCurrencyProductPurchasingHandler::OnProcessPurchase(const EventParams& parameters) {
  // Must come first: the base step stores the button from the event, and everything below reads
  // it.
  CurrencyProductPurchasingHandler::OnProcessPurchase(parameters);
  const auto product = currencyBuyButton ? currencyBuyButton->currencyProductSO() : nullptr;
  if (!product) return;
  if (const auto manager = CurrencyManager::Instance()) {
    for (const auto& [currency, amount] : product->currencyItems) {
      if (!ShownOnTheBar(currency)) continue;  // Tickets and cards have no counter to fly to.
      // A currency without an emit point of its own, or with an empty one, flies from the button's
      // position.
      const Ref<UiRect>* from = currencyBuyButton->CurrencyEmitPoints().Find(currency);
      const Vec3 start = from && *from ? (*from)->object()->Position() : currencyBuyButton->object()->Position();
      manager->PlayAcquireAnimation(currency, amount.value, start);
    }
  }
  GachaPackList packs;
  for (const auto& [item, amount] : product->generalItems) {
    if (const auto pack = item.As<GachaPack>()) {
      // An amount of 3 adds the same pack three times, one entry for each box to open. An amount
      // below 1 adds none.
      for (int i = 0; i < static_cast<int>(amount.value); ++i) packs.push_back(pack);
    }
  }
  if (!packs.empty()) GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, packs, nullptr);
}

}  // namespace qz
