/*
 * Draws the day's deals when a day strategy on the same object raises its reset. The draw is saved
 * as positions in m_Deals, which DrawnDeals turns back into rewards, so reordering the candidates
 * changes what a saved draw means.
 */
#include "game/shop/offers/hooks/qz_daily_deals.h"

#include <charconv>
#include <numeric>

#include "engine/core/math/random.h"
#include "game/economy/rewards/pack_reward_so.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/shop/offers/reset_strategies.h"

namespace qz {

ENGINE_DESCRIBE(QZDailyDeals) {
  FIELD(m_Deals);
  FIELD(m_NumOfDeals);
  REQUIRED(m_DrawnDeals);
  REQUIRED(m_NextDayRewardSO);
  REQUIRED(m_HighestTrophy);
  FIELD(m_ShowTrophyThreshold).Note("Medals.");
  ACTION(OnNewDay);
}

void QZDailyDeals::OnCreate() {
  for (const auto& strategy : GetAll<ResetEveryDay>()) strategy->onReset().Add(this, &QZDailyDeals::OnNewDay);
}

bool QZDailyDeals::MayShow() const { return m_HighestTrophy->value() >= m_ShowTrophyThreshold; }

void QZDailyDeals::OnNewDay() {
  // Leaves the day's reward unclaimed. A strategy that watches the same reward therefore keeps
  // raising, and the draw follows soon after the medals suffice.
  if (!MayShow()) return;
  std::vector<int> left(m_Deals.size());
  std::iota(left.begin(), left.end(), 0);
  std::string drawn;
  for (int i = 0; i < m_NumOfDeals && !left.empty(); ++i) {
    const auto at = static_cast<size_t>(engine::Random().Index(left.size()));
    drawn += (drawn.empty() ? "" : ",") + std::to_string(left[at]);
    // Removing the position keeps a deal from being drawn twice, and the loop ends early when the
    // candidates run out. From 0,1,2,3, drawing place 2 twice gives "2,3".
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  m_DrawnDeals->SetValue(drawn);
  m_NextDayRewardSO->GetReward();  // Until the end of today.
}

std::vector<Ref<PackRewardSO>> QZDailyDeals::DrawnDeals() const {
  std::vector<Ref<PackRewardSO>> deals;
  const std::string text = m_DrawnDeals->value();
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(',', start), text.size());
    // Stays -1 when no number can be read, so the entry is skipped. With four candidates, "2,0,5"
    // yields the deals at 2 and 0.
    int index = -1;
    std::from_chars(text.data() + start, text.data() + end, index);
    if (index >= 0 && static_cast<size_t>(index) < m_Deals.size()) deals.push_back(m_Deals[index]);
    start = end + 1;
  }
  return deals;
}

}  // namespace qz
