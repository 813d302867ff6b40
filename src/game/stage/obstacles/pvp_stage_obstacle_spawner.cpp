/*
 * Fills the stage once, in OnStart, by joining two random draws: a pattern that says which type
 * goes on which spot index, then an obstacle of that type. A missing asset or pattern leaves the
 * stage empty, while a problem with a single position skips only that one.
 */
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
  // With the default of 2, a count of 0 or 1 stops here and a count of 2 goes on.
  if (!totalPlayedMatches || totalPlayedMatches->value() < noObstacleMatchesAmount) return;
  if (!obstacleListSO || !obstaclePatternListSO) return;
  const auto pattern = obstaclePatternListSO->GetRandomPattern();
  if (!pattern) return;
  for (const ObstaclePosition& position : pattern->ObstaclePositions) {
    const Ref<QZObstaclePartSO> obstacle = obstacleListSO->GetRandomObstacle(position.Type);
    if (!obstacle) continue;
    // Valid indices run from 0 to size - 1: with 4 spots, index 4 is logged and skipped, as is a
    // spot left empty.
    if (position.PositionIndex < 0 || position.PositionIndex >= static_cast<int>(obstaclePositions.size()) ||
        !obstaclePositions[position.PositionIndex]) {
      LogWarning("{}: no obstacle spot {}", object()->name(), position.PositionIndex);
      continue;
    }
    const Ref<ModelTemplateItemModule> model = obstacle->GetModule<ModelTemplateItemModule>();
    const Ref<SceneObject> root = model ? model->GetModelTemplateAsSceneObject() : nullptr;
    // Tested on the template, before anything is made, because the new copy's QZPart is used below
    // without a check.
    if (!root || !root->Get<QZPart>()) continue;
    const Ref<SceneObject> spot = obstaclePositions[position.PositionIndex];
    const Ref<SceneObject> made = Instantiate(root, spot);
    made->Get<QZPart>()->SetPartSO(obstacle);
    obstacleInstances.push_back(made);
  }
}

}  // namespace qz
