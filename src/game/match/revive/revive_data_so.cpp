/*
 * Describes the revive settings to the engine and decides, from the remaining count, a surrender
 * and the match clock, whether a revive is still possible.
 */
#include "game/match/revive/revive_data_so.h"

#include "game/framework/scenes/object_find_cache.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/record/qz_pvp_state_game_controller.h"

namespace qz {

// The remaining count is not described here: it starts at 0, which refuses every revive until
// `RefillReviveTimes` runs.
ENGINE_DESCRIBE(ReviveDataSO) {
  FIELD(m_MaxReviveTimes);
  FIELD(m_CountdownTime);
  FIELD(m_TimeToShowNoThanksButton);
  FIELD(m_RequiredNumOfGemsToRevive);
  FIELD(m_HealthPercentageAfterRevive);
}

bool ReviveDataSO::isAbleToRevive() const {
  if (m_RemainedReviveTimes <= 0) return false;
  // A robot of a match the player has left stays dead.
  if (const Ref<QZPvPStateGameController> loop = ObjectFindCache<QZPvPStateGameController>::Get();
      loop && loop->IsSurrender()) {
    return false;
  }
  // Without a level there is no clock that could have run out, so the revive is allowed.
  Ref<QZLevelController> level = ObjectFindCache<QZLevelController>::Get();
  return !level || level->RemainingTime() > 0;
}

}  // namespace qz
