#include "game/shop/ads/rv_button_behavior.h"

#include "engine/core/build_settings.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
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

void RVButtonBehavior::OnCreate() { button->onClick.Add(this, &RVButtonBehavior::HandleButtonClicked); }

bool RVButtonBehavior::interactable() const { return button->interactable(); }
void RVButtonBehavior::SetInteractable(bool interactable) { button->SetInteractable(interactable); }

void RVButtonBehavior::HandleButtonClicked() {
  const float price = RVButtonBehaviorConfigs::RV_TICKET_CONVERSION_RATE;
  const auto currencies = CurrencyManager::Instance();
  if (currencies && currencies->IsAffordable(CurrencyType::RVTicket, price)) {
    const auto& sink = ticketSinkLocationProvider;
    if (sink.GetLocation() != ResourceLocation::None && sink.GetItemId().empty()) {
      currencies->Spend(CurrencyType::RVTicket, price, sink.GetLocation(), sink.GetItemId());
    } else {
      currencies->SpendWithoutLogEvent(CurrencyType::RVTicket, price);
    }
    OnStartWatchAds.Raise();
    GrantReward();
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
        if (available) {
          if (self) self->OnStartWatchAds.Raise();
          return;
        }
        GameEventHandler::Invoke(AdvertisingEventCode::OnShowAdNotAvailableNotice);
      },
      parameters);
}

}  // namespace qz
