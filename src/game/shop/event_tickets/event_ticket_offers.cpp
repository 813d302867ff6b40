/*
 * Offers event tickets in a popup opened over the bus, either bought through a cell's button or
 * earned with a limited number of videos a day. The daily count is not kept in a field: it is read
 * from numbered claims in the wallet, under a key made from the moment the day began. The view and
 * the grant both bring the day up to date before they count, so they follow the same limit.
 */
#include "game/shop/event_tickets/event_ticket_offers.h"

#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/shop/currency_buy_button.h"
#include "game/economy/shop/shop_product_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/framework/visibility/hidden_group.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "game/shop/screen/pack_popups.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(EventTicketPopup) {
  REQUIRED(visibility);
  ACTION(Show);
  ACTION(Hide);
}

void EventTicketPopup::OnCreateInstance() {
  HideGroupUntilShown(visibility->object());
  GameEventHandler::AddActionEvent(ShopPopupEventCode::ShowEventTicketPopup, this, &EventTicketPopup::Show);
}

void EventTicketPopup::OnDestroy() {
  GameEventHandler::RemoveActionEvent(ShopPopupEventCode::ShowEventTicketPopup, this);
}
void EventTicketPopup::Show() { visibility->Show(); }
void EventTicketPopup::Hide() { visibility->Hide(); }

ENGINE_DESCRIBE(EventTicketCell) { REQUIRED(buyButton); }

void EventTicketCell::OnCreate() { buyButton->OnPurchaseItem.Add(this, &EventTicketCell::OnPurchaseItem); }

// Short of gems, the player is offered more, over this popup.
void EventTicketCell::OnPurchaseItem(bool purchased) {
  // Only a completed purchase is logged; a failed one leads to the gem popup, or to nothing when
  // that popup has no instance.
  if (purchased) {
    GameEventHandler::Invoke(LogFirebaseEventCode::BoxOpen, buyButton->product(), std::string("gems"));
  } else if (const auto gems = IAPGemPackPopup::Instance()) {
    gems->Show();
  }
}

ENGINE_DESCRIBE(QZFreeEventTicketUI) {
  REQUIRED(rvButton);
  REQUIRED(eventTicket);
  REQUIRED(day);
  FIELD(dailyLimit);
  FIELD(remainingText).Note("Holds {value}, the videos left today.");
  REQUIRED(videoGroup);
  FIELD(spentGroup);
}

void QZFreeEventTicketUI::OnCreate() {
  // The original text is kept because `UpdateView` overwrites the label, and with it the `{value}`
  // that the next update needs.
  if (remainingText) remainingBlueprint = remainingText->text();
  rvButton->OnRewardGranted.Add(this, &QZFreeEventTicketUI::OnRewardGranted);
}

void QZFreeEventTicketUI::OnEnable() { Start(Refresh()); }

// The day can turn while the popup is open.
Routine QZFreeEventTicketUI::Refresh() {
  for (;;) {
    UpdateView();
    co_await RealSeconds(1.f);
  }
}

// `GetReward` is called here to begin a new period, not to pay anything. It moves `lastRewardTime`
// and so changes `DayKey`, which is why this must run before the claims are counted.
void QZFreeEventTicketUI::ResetDayIfOver() {
  if (day->canGetReward()) day->GetReward();
}

// The day's claims are named by the moment the day began, so a new day counts afresh.
std::string QZFreeEventTicketUI::DayKey() const { return "free_event_ticket/" + day->lastRewardTime(); }

// Claims are numbered from 0 without gaps, and counting stops at the first free number: with 0 and
// 1 claimed, 2 is free and the count is 2. A skipped number would hide the claims after it.
int QZFreeEventTicketUI::ClaimsToday() const {
  int count = 0;
  while (Wallet::IsClaimed(fmt::format("{}/{}", DayKey(), count))) ++count;
  return count;
}

void QZFreeEventTicketUI::UpdateView() {
  ResetDayIfOver();
  // Held at zero in case the limit is set below what was already claimed: a limit of 3 with 4
  // claims leaves 0, not -1.
  const int left = std::max(0, dailyLimit - ClaimsToday());
  videoGroup->SetActive(left > 0);
  SetActive(spentGroup, left == 0);
  if (remainingText) {
    remainingText->SetText(ReplaceFirst(remainingBlueprint, "{value}", std::to_string(left)));
  }
}

// Inside the video's transaction: the ticket and the day's claim reach the disk together, so a kill neither loses
// the ticket nor gives one past the limit.
void QZFreeEventTicketUI::OnRewardGranted(const RewardGrantedEventData&) {
  // The day may have turned while the video played; the ticket then counts as the first claim of
  // the new day.
  ResetDayIfOver();
  const int today = ClaimsToday();
  // Checked again at the moment of payment, since the view shows only the state of its last
  // update.
  if (today >= dailyLimit) return;
  Wallet::Transaction tx(ResourceLocation::RV, "FreeEventTicket");
  // The current count is also the next free number. With a limit of 3 and two claims made, this
  // takes number 2, and the next count is 3, which ends the day's videos.
  tx.Acquire(eventTicket, 1.f).Claim(fmt::format("{}/{}", DayKey(), today));
  // A failed commit leaves no trace: no event, no animation and no change to the count.
  if (!tx.Commit()) return;
  GameEventHandler::Invoke(MonetizationEventCode::FreeEventTicket, std::string("Resource Popup"));
  // The ticket is already paid by now, so a missing manager costs only the animation.
  if (const auto manager = CurrencyManager::Instance()) {
    manager->PlayAcquireAnimation(eventTicket->currencyType, 1.f, rvButton->object()->Position());
  }
  // Shows the new count at once instead of waiting for the next pass of `Refresh`.
  UpdateView();
}

}  // namespace qz
