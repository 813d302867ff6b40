/*
 * Runs the gem, coin and free pack sections of the shop. The sections do not decide when to renew:
 * each hooks a method to the reset strategies on its object, and that method writes the outcome to
 * variables or resets packs. The coin section also stores the time of its next renewal and answers
 * a purchase the player cannot afford by raising a jump to the gem packs. The gem section also
 * keeps the remove-ads marks of its cells in step with a variable.
 */
#include "game/shop/screen/pack_sections.h"

#include "engine/ui/graphics/image.h"
#include "game/economy/economy_events.h"
#include "game/economy/rewards/pack_reward_so.h"
#include "game/economy/shop/currency_buy_button.h"
#include "game/economy/shop/shop_product_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/helpers/qz_extension_methods.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/offers/reset_strategies.h"
#include "game/shop/screen/shop_sections.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(QZ_IAPButton) {}

ENGINE_DESCRIBE(QZGemPacks) {
  REQUIRED(removeAds);
  FIELD(m_IsDoubledValue);
  ACTION(OnReset);
}

void QZGemPacks::OnCreate() {
  ForEachResetStrategy(*object(),
                       [this](IResetStrategy& strategy) { strategy.onReset().Add(this, &QZGemPacks::OnReset); });
}

void QZGemPacks::OnReset() {
  // The variable is optional; without it a renewal changes nothing here.
  if (m_IsDoubledValue) m_IsDoubledValue->SetValue(true);
}

void QZGemPacks::OnStart() {
  removeAds->onValueChanged.Add(this, &QZGemPacks::OnRemoveAdsChanged);
  // The handler runs only on a change, so the first state of the marks has to be set by hand.
  UpdateRemoveAdsIcons();
}

void QZGemPacks::UpdateRemoveAdsIcons() {
  // Inactive cells are included, so that a cell shown later already has the right mark.
  for (const auto& cell : GetAllInChildren<ShopCell_IAP>(Inactive::Include)) {
    const auto product = cell->button ? cell->button->IAPProductSO() : nullptr;
    if (cell->removeAdsIcon) {
      // The mark shows only when the product removes ads and ads are not yet removed. A cell
      // without a button or a product hides its mark.
      cell->removeAdsIcon->object()->SetActive(product && product->isRemoveAds && !removeAds->value());
    }
  }
}

ENGINE_DESCRIBE(QZCoinPacks) {
  FIELD(m_IsDoubledValue);
  FIELD(m_NextResetTime);
  ACTION(OnReset);
}

void QZCoinPacks::OnCreate() {
  GameEventHandler::AddActionEvent(EconomyEventCode::OnPurchaseUnaffordableItem, this, &QZCoinPacks::OnUnaffordable);
  ForEachResetStrategy(*object(),
                       [this](IResetStrategy& strategy) { strategy.onReset().Add(this, &QZCoinPacks::OnReset); });
}

void QZCoinPacks::OnReset() {
  if (m_IsDoubledValue) m_IsDoubledValue->SetValue(true);
  // Midnight of the first Monday after today, so the weekly strategy is quiet until then.
  if (m_NextResetTime) {
    // Counting starts from tomorrow so that a renewal made on a Monday does not pick that same
    // day: from Monday the 1st the search begins on the 2nd and gives Monday the 8th.
    m_NextResetTime->SetValue(QZExtensionMethods::GetDayOfNextWeek(DateTime::Today().AddDays(1), DayOfWeek::Monday));
  }
}

void QZCoinPacks::OnDestroy() {
  GameEventHandler::RemoveActionEvent(EconomyEventCode::OnPurchaseUnaffordableItem, this);
}

void QZCoinPacks::OnUnaffordable(const EventParams& parameters) {
  const auto button = parameters.Find<CurrencyBuyButton>(0);
  // Buttons of other screens raise this code too, so only those under this section's object count.
  if (!button || !button->object()->IsUnder(object())) return;
  const auto product = button->currencyProductSO();
  // Only a price in the premium currency leads to the gem packs; for another currency nothing is
  // raised.
  if (product && product->currencyType == CurrencyType::Premium) {
    GameEventHandler::Invoke(IAPEventCode::OnJumpToPremiumCurrencyPackSector);
  }
}

ENGINE_DESCRIBE(QZFreePacksSection) {
  FIELD(packs);
  REQUIRED(dayTimer);
}

void QZFreePacksSection::OnCreate() {
  for (const auto& pack : packs) {
    if (pack) pack->ActivePack();
  }
  for (const auto& strategy : GetAll<ResetEveryDay>()) strategy->onReset().Add(this, &QZFreePacksSection::OnNewDay);
}

void QZFreePacksSection::OnNewDay() {
  dayTimer->GetReward();  // Until the end of today.
  for (const auto& pack : packs) {
    // Only packs for which IsGetReward is false are reset; the others keep their state. Empty
    // entries in the list are skipped.
    if (pack && !pack->IsGetReward()) pack->ResetNow();
  }
}

}  // namespace qz
