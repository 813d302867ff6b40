/*
 * A routine writes the prefix and the remaining time, then waits a second and repeats until the
 * component is disabled.
 */
#include "game/foundation/timers/time_based_text_updater.h"

#include "engine/text/text.h"
#include "game/foundation/timers/time_based_reward_so.h"

namespace qz {

ENGINE_DESCRIBE(TimeBasedTextUpdater) {
  FIELD(preContent);
  REQUIRED(timerText);
  REQUIRED(timeBasedRewardSO);
  FIELD(getTimeInMinute);
}

void TimeBasedTextUpdater::OnEnable() {
  // Stopping the earlier routine first keeps two loops from writing to the same text.
  updateCoroutine.Stop();
  updateCoroutine = Start(ShowTime());
}

Routine TimeBasedTextUpdater::ShowTime() {
  while (true) {
    const TimeBasedRewardSO& timer = *timeBasedRewardSO;
    timerText->SetText(preContent + (getTimeInMinute ? timer.remainingTimeInMinute() : timer.remainingTime()));
    co_await Seconds(1.f);
  }
}

}  // namespace qz
