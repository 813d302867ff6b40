#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/ranges/range_progress.h"

namespace qz {

class RangePPrefFloatProgressSO;
class TimeBasedRewardSO;

/// Refills event tickets over time: one for each cool-down period that has passed, never above the cap, the part of
/// a period already passed counting towards the next. Spending the first ticket of a full stock starts a period.
class BattleModeTicketManager : public Component {
 public:
  /// The ticket balance.
  float ticketCount() const;
  /// The cap.
  float maxTicketCount() const;
  std::shared_ptr<RangeProgress<float>> ticketProgress() const;

 private:
  ENGINE_TYPE(BattleModeTicketManager, Component);
  void OnStart() override;
  void OnDestroy() override;
  void HandleTicketCountChanged(const ValueDataChanged<float>& change);
  Routine Refill();

  Ref<RangePPrefFloatProgressSO> m_TicketCountProgressVariable;
  Ref<TimeBasedRewardSO> m_TimeToRefillTicket;
};

}  // namespace qz
