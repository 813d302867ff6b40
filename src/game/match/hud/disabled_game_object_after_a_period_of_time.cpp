/*
 * Adds up frame time since the object was last switched on and switches it off at `disableTime`.
 */
#include "game/match/hud/disabled_game_object_after_a_period_of_time.h"

#include "engine/core/time.h"

namespace qz {

ENGINE_DESCRIBE(DisabledGameObjectAfterAPeriodOfTime) { FIELD(disableTime); }

void DisabledGameObjectAfterAPeriodOfTime::OnFrame() {
  elapsedTime += Time::Delta();
  if (disableTime <= elapsedTime) object()->SetActive(false);
}

}  // namespace qz
