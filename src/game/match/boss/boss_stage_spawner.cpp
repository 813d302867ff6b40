/*
 * Looks up the ladder's current boss and spawns that boss's stage under this object, handing the
 * spawn's task to the caller. With no boss it logs an error and returns null, which OnStart
 * ignores.
 */
#include "game/match/boss/boss_stage_spawner.h"

#include "game/boss/boss_fight_manager.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"

namespace qz {

ENGINE_DESCRIBE(BossStageSpawner) { ACTION(SpawnStage); }

Ref<BossSO> BossStageSpawner::bossSO() const {
  const auto manager = BossFightManager::Instance();
  return manager ? manager->bossMapSO->currentBossSO() : nullptr;
}

std::shared_ptr<IAsyncTask> BossStageSpawner::SpawnStage() {
  const Ref<BossSO> boss = bossSO();
  if (!boss) {
    LogError("The boss-fight scene has no boss to fight");
    return nullptr;
  }
  return boss->stage.SpawnStage(object());
}

}  // namespace qz
