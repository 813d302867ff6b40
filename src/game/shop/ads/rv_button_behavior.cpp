/*
 * Handles a click on a video button by trying a ticket first, then the developers' shortcut, then
 * a real video. A successful payment on any of these paths leads to `GrantReward`, which tells the
 * owner through `OnRewardGranted` and holds no amounts itself. `OnStartWatchAds` is raised before
 * the reward on each path, so listeners see one order however the player paid.
 */
#include "game/shop/ads/rv_button_behavior.h"

#include "engine/core/build_settings.h"
#include "engine/input/input.h"
#include "engine/platform/phone/network.h"
#include "engine/platform/phone/phone.h"
#include "engine/ui/controls/button.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/localization_helper.h"
#include "game/framework/messages/message_manager.h"
#include "game/shop/ads/ads_manager.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(RewardGrantedEventData) {}

ENGINE_DESCRIBE(RVButtonBehavior) {
  REQUIRED(button);
  FIELD(location);
  FIELD(parameters);
  FIELD(ticketSinkLocationProvider);
  ACTION(HandleButtonClicked);
}

// `HandleButtonClicked` is virtual, so a click runs the override of a derived button.
void RVButtonBehavior::OnCreate() { button->onClick.Add(this, &RVButtonBehavior::HandleButtonClicked); }

bool RVButtonBehavior::interactable() const { return button->interactable(); }
void RVButtonBehavior::SetInteractable(bool interactable) { button->SetInteractable(interactable); }

namespace {

void ShowMessage(LocalizationTerm title, LocalizationTerm message) {
  MessageManager::SetTitle(LocalizationHelper::TranslateTerm(title));
  MessageManager::SetMessage(LocalizationHelper::TranslateTerm(message));
  MessageManager::Show(true, false, true);
}

}  // namespace

// The event is raised from the transaction's `Then` step, not after `Commit` returns, so what
// listeners pay in their handlers joins this transaction.
void RVButtonBehavior::GrantReward() {
  Wallet::Transaction reward(ResourceLocation::RV, EnumName(location));
  reward.Then([self = Ref<RVButtonBehavior>(this)] { self->OnRewardGranted.Raise(RewardGrantedEventData{}); });
  reward.Commit();
}

void RVButtonBehavior::HandleButtonClicked() {
  const float price = RVButtonBehaviorConfigs::RV_TICKET_CONVERSION_RATE;
  const auto currencies = CurrencyManager::Instance();
  if (currencies && currencies->IsAffordable(CurrencyType::RVTicket, price)) {
    const auto& sink = ticketSinkLocationProvider;
    // The provider goes along with the spending only when it names a location but no item;
    // otherwise `Spend` gets null.
    const bool reported = sink.GetLocation() != ResourceLocation::None && sink.GetItemId().empty();
    // The ticket and what it stands in for are paid in one commit.
    Wallet::Transaction ticket(sink.GetLocation(), sink.GetItemId());
    ticket.Spend(CurrencyType::RVTicket, price, reported ? &sink : nullptr);
    // The reward is granted within the ticket's own commit. Moving this call after `Commit` would
    // let the ticket be spent and the reward saved separately.
    ticket.Then([self = Ref<RVButtonBehavior>(this)] {
      self->OnStartWatchAds.Raise();
      self->GrantReward();
    });
    ticket.Commit();
    // A click that can be paid with a ticket ends here and does not go on to a video.
    return;
  }
  if (RVButtonBehaviorConfigs::IS_CHECK_INTERNET && !Phone::Get().network->IsReachable()) {
    ShowMessage(LocalizationTerm::RVButtonBehavior_Title_NoConnection,
                LocalizationTerm::RVButtonBehavior_Desc_NoConnection);
    return;
  }
  // A shortcut for developers; players' keyboards must not skip videos.
  if (kBuildSettings.developerMode && Input::KeyHeld(Key::R)) {
    OnStartWatchAds.Raise();
    GrantReward();
    return;
  }
  const auto ads = AdsManager::Instance();
  if (!ads) return;
  // The answers arrive later, when the button may be gone, so each callback tests this reference
  // before it touches the button.
  const Ref<RVButtonBehavior> self = this;
  ads->adsService()->ShowRewardedAd(
      location,
      [self] {
        if (self) self->GrantReward();
      },
      [self] {
        if (self) self->OnFailedWatchAds.Raise();
      },
      [self](bool available) {
        // True comes before the video and false replaces it. With false, neither `OnStartWatchAds`
        // nor `OnFailedWatchAds` is raised; the bus event below carries the news, even if the
        // button no longer exists.
        if (available) {
          if (self) self->OnStartWatchAds.Raise();
          return;
        }
        if (RVButtonBehaviorConfigs::IS_SHOW_DEFAULT_RV_NOT_AVAILABLE_NOTICE) {
          ShowMessage(LocalizationTerm::RVButtonBehavior_Title_Oops, LocalizationTerm::RVButtonBehavior_Desc_Oops);
        }
        GameEventHandler::Invoke(AdvertisingEventCode::OnShowAdNotAvailableNotice);
      },
      parameters);
}

}  // namespace qz
