#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class PPrefBoolVariable;
class PPrefIntVariable;
class TimeBasedRewardSO;

/// What the starter-pack offer keeps while its popup is not part of the game: the matches started and won that
/// matchmaking counts for it, whether it was bought, how long it stays on offer and when it first appears.
class StarterPack : public Asset {
 public:
  Ref<PPrefIntVariable> m_MatchConditionStarterPack;        ///< +1 at each match start.
  Ref<PPrefIntVariable> m_WinTheFirstConditionStarterPack;  ///< +1 at each won match.
  Ref<PPrefBoolVariable> m_PPrefStarterPackBuy;
  Ref<TimeBasedRewardSO> m_timeBasedRewardSO;  ///< The time on offer.
  Ref<TimeBasedRewardSO> m_timeAprear;         ///< The wait before it appears.

 private:
  ENGINE_TYPE(StarterPack, Asset);
};

}  // namespace qz
