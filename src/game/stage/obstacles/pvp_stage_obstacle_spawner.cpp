#include "game/stage/obstacles/pvp_stage_obstacle_spawner.h"

#include "engine/scene/instantiate.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/items/modules/presentation_modules.h"
#include "game/robot/body/qz_part.h"
#include "game/stage/obstacles/obstacle_lists.h"

namespace qz {

ENGINE_DESCRIBE(PvPStageObstacleSpawner) {
  FIELD(noObstacleMatchesAmount);
  FIELD(totalPlayedMatches);
  FIELD(obstacleListSO);
  FIELD(obstaclePatternListSO);
  FIELD(obstaclePositions);
}

void PvPStageObstacleSpawner::OnStart() {
  if (!totalPlayedMatches || !obstacleListSO || !obstaclePatternListSO) return;
  if (totalPlayedMatches->value() < noObstacleMatchesAmount) return;
  SpawnObstacles();
}

void PvPStageObstacleSpawner::SpawnObstacles() {
  if (!obstacleListSO || !obstaclePatternListSO) return;
  const std::optional<QZObstaclePattern> pattern = obstaclePatternListSO->GetRandomPattern();
  if (!pattern) return;
  for (const ObstaclePosition& entry : pattern->ObstaclePositions) {
    const Ref<QZObstaclePartSO> obstacle = obstacleListSO->GetRandomObstacle(entry.Type);
    if (!obstacle) continue;
    if (entry.PositionIndex < 0 || entry.PositionIndex >= static_cast<int>(obstaclePositions.size())) continue;
    const Ref<SceneObject> spot = obstaclePositions[entry.PositionIndex];
    const Ref<ModelTemplateItemModule> model = obstacle->GetModule<ModelTemplateItemModule>();
    const Ref<SceneObject> original = model ? model->GetModelTemplateAsSceneObject() : nullptr;
    if (!spot || !original || !original->Get<QZPart>()) continue;
    const Ref<SceneObject> copy = Instantiate(original, spot);
    copy->Get<QZPart>()->SetPartSO(obstacle);
    obstacleInstances.push_back(copy);
  }
}

}  // namespace qz
