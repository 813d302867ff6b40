/*
 * Runs a loop that polls the timer, claims the reward once it is due and then tells the listeners.
 */
#include "game/foundation/timers/update_time_based_reward_so.h"

#include "game/foundation/timers/time_based_reward_so.h"

namespace qz {

ENGINE_DESCRIBE(UpdateTimeBasedRewardSO) {
  FIELD(OnGetReward);
  REQUIRED(timeBasedRewardSO);
}

void UpdateTimeBasedRewardSO::OnEnable() {
  updateCoroutine.Stop();
  updateCoroutine = Start(ClaimWhenDue());
}

Routine UpdateTimeBasedRewardSO::ClaimWhenDue() {
  while (true) {
    co_await Until([this] { return timeBasedRewardSO->canGetReward(); });
    // Claiming before the event lets listeners see the new claim time.
    timeBasedRewardSO->GetReward();
    OnGetReward.Raise();
  }
}

}  // namespace qz
