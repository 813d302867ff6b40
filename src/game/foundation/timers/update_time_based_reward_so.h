#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class TimeBasedRewardSO;

/// Claims a timer's reward whenever it is due.
class UpdateTimeBasedRewardSO : public Component {
 public:
  ActionList<> OnGetReward;  ///< After each claim.

 private:
  ENGINE_TYPE(UpdateTimeBasedRewardSO, Component);
  void OnEnable() override;
  Routine ClaimWhenDue();

  Ref<TimeBasedRewardSO> timeBasedRewardSO;
  RoutineHandle updateCoroutine;
};

}  // namespace qz
