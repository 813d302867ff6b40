/*
 * Two singleton popups that are hidden at creation and then shown or hidden through their canvas
 * group visibility. The coin popup also listens on the event bus: one code opens it, and another,
 * raised for a purchase that cannot be paid, makes it open the gem popup. The gem popup subscribes
 * to nothing and is reached through its instance.
 */
#include "game/shop/screen/pack_popups.h"

#include "game/economy/economy_events.h"
#include "game/economy/shop/currency_buy_button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/framework/visibility/hidden_group.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(IAPGemPackPopup) {
  REQUIRED(visibility);
  ACTION(Show);
  ACTION(Hide);
}

void IAPGemPackPopup::OnCreateInstance() { HideGroupUntilShown(visibility->object()); }
void IAPGemPackPopup::Show() { visibility->Show(); }
void IAPGemPackPopup::Hide() { visibility->Hide(); }

ENGINE_DESCRIBE(CoinPackPopup) {
  REQUIRED(visibility);
  ACTION(Show);
  ACTION(Hide);
}

void CoinPackPopup::OnCreateInstance() {
  HideGroupUntilShown(visibility->object());
  GameEventHandler::AddActionEvent(EconomyEventCode::OnPurchaseUnaffordableItem, this, &CoinPackPopup::OnUnaffordable);
  GameEventHandler::AddActionEvent(ShopPopupEventCode::ShowCoinPackPopup, this, &CoinPackPopup::Show);
}

void CoinPackPopup::OnDestroy() {
  // Both codes registered in OnCreateInstance are taken back, so that the bus keeps no handler of
  // a destroyed popup.
  GameEventHandler::RemoveActionEvent(EconomyEventCode::OnPurchaseUnaffordableItem, this);
  GameEventHandler::RemoveActionEvent(ShopPopupEventCode::ShowCoinPackPopup, this);
}

void CoinPackPopup::OnUnaffordable(const EventParams& parameters) {
  const auto button = parameters.Find<CurrencyBuyButton>(0);
  // The code does not say which screen it concerns, so buttons outside this popup are ignored
  // here; QZCoinPacks makes the same test for its own cells.
  if (!button || !button->object()->IsUnder(object())) return;
  if (const auto gems = IAPGemPackPopup::Instance()) gems->Show();
}
void CoinPackPopup::Show() { visibility->Show(); }
void CoinPackPopup::Hide() { visibility->Hide(); }

}  // namespace qz
