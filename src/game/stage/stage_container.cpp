/*
 * Hands out an arena's stages for one mode. Each request reads the stored place: while it lies
 * inside the scripted list, that stage is returned and the place moves on by one; past the end, a
 * stage is drawn from the random list.
 */
#include "game/stage/stage_container.h"

#include "engine/storage/preferences.h"
#include "game/framework/helpers/qz_extension_methods.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {

ENGINE_DESCRIBE(StageContainer) {
  FIELD(mode);
  FIELD(scriptedStageList);
  FIELD(randomStageList);
  FIELD(arenaSO);
}

std::string StageContainer::ScriptedStageIndexKey() const {
  return fmt::format("{}_ScriptedStageIndex_{}", arenaSO ? arenaSO->guid() : std::string(), EnumName(mode));
}

int StageContainer::ScriptedStageIndex() const { return Preferences::GetInt(ScriptedStageIndexKey()); }

void StageContainer::SetScriptedStageIndex(int index) const { Preferences::SetInt(ScriptedStageIndexKey(), index); }

Ref<QZFightingStage> StageContainer::GetCurrentFightingStagePrefab() const {
  const int index = ScriptedStageIndex();
  // With two scripted stages, places 0 and 1 return them and store 1 and 2; place 2 fails this
  // test, stays stored and leads to the random list.
  if (index >= 0 && index < static_cast<int>(scriptedStageList.size())) {
    SetScriptedStageIndex(index + 1);
    return scriptedStageList[index].GetFightingStage();
  }
  return QZExtensionMethods::GetRandom(randomStageList).GetFightingStage();
}

}  // namespace qz
