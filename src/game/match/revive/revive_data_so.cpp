#include "game/match/revive/revive_data_so.h"

#include "game/framework/scenes/object_find_cache.h"
#include "game/match/level/qz_level_controller.h"

namespace qz {

ENGINE_DESCRIBE(ReviveDataSO) {
  FIELD(m_MaxReviveTimes);
  FIELD(m_CountdownTime);
  FIELD(m_TimeToShowNoThanksButton);
  FIELD(m_RequiredNumOfGemsToRevive);
  FIELD(m_HealthPercentageAfterRevive);
}

// A surrendered match can be told only by the match's own state, which this scene does not have yet.
bool ReviveDataSO::isAbleToRevive() const {
  if (m_RemainedReviveTimes <= 0) return false;
  Ref<QZLevelController> level = ObjectFindCache<QZLevelController>::Get();
  return !level || level->RemainingTime() > 0;
}

}  // namespace qz
