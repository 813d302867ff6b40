/*
 * Spawning and destroying happen within the call, so both hand back a task that is already
 * complete.
 */
#include "game/stage/qz_pvp_stage.h"

#include "game/stage/qz_fighting_stage.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPStage) { REQUIRED(m_StagePrefab); }

Ref<QZFightingStage> QZPvPStage::GetFightingStage() const {
  const Ref<SceneObject> prefab = GetStagePrefab();
  return prefab ? prefab->Get<QZFightingStage>() : nullptr;
}

std::shared_ptr<IAsyncTask> QZPvPStage::SpawnStage(Ref<SceneObject> stageAnchor) {
  // Overwrites the stored reference without destroying an earlier instance, so DestroyStage has to
  // come between two spawns.
  m_StageInstance = Instantiate(GetStagePrefab(), std::move(stageAnchor));
  return std::make_shared<CompletedStageTask>();
}

std::shared_ptr<IAsyncTask> QZPvPStage::DestroyStage() {
  if (m_StageInstance) Destroy(m_StageInstance);
  // Cleared so that a second call destroys nothing.
  m_StageInstance = nullptr;
  return std::make_shared<CompletedStageTask>();
}

}  // namespace qz
