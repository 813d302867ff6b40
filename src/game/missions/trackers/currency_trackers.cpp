/*
 * Feeds balance changes and closed ads into mission progress. InitTracker fetches a balance from
 * the currency service and subscribes to it, the handlers turn each change into a positive amount,
 * and ClearTracker unsubscribes and drops the reference. The video goal has two sources, the ad
 * event and the ticket balance, which add to the same progress.
 */
#include "game/missions/trackers/currency_trackers.h"

#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/shop/ads_types.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(Currency_MissionProgressTracker) {}
ENGINE_DESCRIBE(EarnCurrency_Count_Trophies_ProgressTracker) {}
ENGINE_DESCRIBE(EarnCurrency_Count_Coins_ProgressTracker) {}
ENGINE_DESCRIBE(EarnCurrency_Count_Gems_ProgressTracker) {}
ENGINE_DESCRIBE(SpendCurrency_Count_Coins_ProgressTracker) {}
ENGINE_DESCRIBE(SpendCurrency_Count_Gems_ProgressTracker) {}
ENGINE_DESCRIBE(WatchRVs_Count_Any_ProgressTracker) {}

void Currency_MissionProgressTracker::InitTracker() {
  // Kept in a member so that ClearTracker unsubscribes from the very object subscribed to here.
  balance_ = CurrencyManager::Instance()->GetCurrencySO(currency());
  balance_->onValueChanged.Add(this, &Currency_MissionProgressTracker::OnBalanceChanged);
}

void Currency_MissionProgressTracker::ClearTracker() {
  // At shutdown the balances may already be gone.
  if (balance_ && CurrencyManager::Instance())
    balance_->onValueChanged.Remove(this, &Currency_MissionProgressTracker::OnBalanceChanged);
  balance_ = nullptr;
}

void Currency_MissionProgressTracker::OnBalanceChanged(const ValueDataChanged<float>& change) {
  const float gained = change.newValue - change.oldValue;
  // A fall from 100 to 70 gives -30: a spending goal reports 30 and an earning goal ignores it. An
  // unchanged balance reports nothing in either direction.
  if (isEarning() ? gained > 0 : gained < 0) NotifyMissionProgressChanged(std::abs(gained));
}

void WatchRVs_Count_Any_ProgressTracker::InitTracker() {
  GameEventHandler::AddActionEvent(AdvertisingEventCode::OnCloseAd, this,
                                   &WatchRVs_Count_Any_ProgressTracker::OnCloseAd);
  tickets_ = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::RVTicket);
  tickets_->onValueChanged.Add(this, &WatchRVs_Count_Any_ProgressTracker::OnTicketsChanged);
}

void WatchRVs_Count_Any_ProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(AdvertisingEventCode::OnCloseAd, this,
                                      &WatchRVs_Count_Any_ProgressTracker::OnCloseAd);
  if (tickets_ && CurrencyManager::Instance())
    tickets_->onValueChanged.Remove(this, &WatchRVs_Count_Any_ProgressTracker::OnTicketsChanged);
  tickets_ = nullptr;
}

void WatchRVs_Count_Any_ProgressTracker::OnCloseAd(const EventParams& parameters) {
  // Both tests must pass: another type of ad, or a rewarded one whose third parameter is not true,
  // adds nothing.
  if (parameters.TryGet<AdsType>(0) == AdsType::Rewarded && parameters.TryGet<bool>(2) == true)
    NotifyMissionProgressChanged(1);
}

void WatchRVs_Count_Any_ProgressTracker::OnTicketsChanged(const ValueDataChanged<float>& change) {
  // Going from 5 tickets to 3 adds 2 to the progress; receiving tickets adds nothing.
  if (change.oldValue > change.newValue) NotifyMissionProgressChanged(change.oldValue - change.newValue);
}

}  // namespace qz
