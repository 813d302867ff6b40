/*
 * Keeps the ticket balance filling up with time. Refill runs as an endless routine that sleeps
 * until a period has passed and there is room below the cap, while a listener on the balance
 * handles the moment a full stock is first broken.
 */
#include "game/boss/battle_bet/battle_mode_ticket_manager.h"

#include "game/economy/currency_so.h"
#include "game/foundation/ranges/range_progress_so.h"
#include "game/foundation/timers/time_based_reward_so.h"

namespace qz {

ENGINE_DESCRIBE(BattleModeTicketManager) {
  REQUIRED(m_TicketCountProgressVariable);
  REQUIRED(m_TimeToRefillTicket);
}

float BattleModeTicketManager::ticketCount() const { return ticketProgress()->value(); }
float BattleModeTicketManager::maxTicketCount() const { return ticketProgress()->maxValue(); }

std::shared_ptr<RangeProgress<float>> BattleModeTicketManager::ticketProgress() const {
  return m_TicketCountProgressVariable->rangeProgress();
}

void BattleModeTicketManager::OnStart() {
  ticketProgress()->onValueChanged.Add(this, &BattleModeTicketManager::HandleTicketCountChanged);
  Start(Refill());
}

void BattleModeTicketManager::OnDestroy() { ticketProgress()->onValueChanged.RemoveAll(this); }

void BattleModeTicketManager::HandleTicketCountChanged(const ValueDataChanged<float>& change) {
  const float max = maxTicketCount();
  // Refill claims nothing while the stock is full, so the timer may have run out long before.
  // Claiming here, with the result unused, stops that old period from returning the spent ticket
  // at once.
  if (change.oldValue == max && change.newValue == max - 1) m_TimeToRefillTicket->GetReward();
}

Routine BattleModeTicketManager::Refill() {
  while (true) {
    co_await Until([this] { return m_TimeToRefillTicket->canGetReward() && ticketCount() < maxTicketCount(); });
    const int periods = m_TimeToRefillTicket->GetRewardByAmount();
    const auto& progress = ticketProgress();
    // Several periods may have passed together, as after a long absence. With 3 tickets, a cap of
    // 5 and 4 periods, the target is 5 and 2 are granted; the surplus is dropped.
    const float target = std::clamp(ticketCount() + periods, progress->minValue(), progress->maxValue());
    const float granted = target - ticketCount();
    // The balance is the currency asset itself, so the grant is logged as any other income.
    if (const auto currency = m_TicketCountProgressVariable->persistentValue().As<CurrencySO>()) {
      currency->Acquire(granted, ResourceLocation::AutoGenerate, "AutoGenerate");
    } else {
      m_TicketCountProgressVariable->persistentValue()->SetValue(target);
    }
  }
}

}  // namespace qz
