/*
 * Registers the starter pack's counters, purchase flag and timers as required references; the
 * asset only holds them and runs no logic.
 */
#include "game/shop/offers/hooks/starter_pack.h"

#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"

namespace qz {

ENGINE_DESCRIBE(StarterPack) {
  REQUIRED(m_MatchConditionStarterPack);
  REQUIRED(m_WinTheFirstConditionStarterPack);
  REQUIRED(m_PPrefStarterPackBuy);
  REQUIRED(m_timeBasedRewardSO);
  REQUIRED(m_timeAprear);
}

}  // namespace qz
