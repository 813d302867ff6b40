#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

class IntVariable;
class ObstacleListSO;
class ObstaclePatternListSO;

/// Gives a stage, from the player's third match on, one of its authored layouts of hazards: a hazard of the kind
/// each spot wants, drawn from the list, on the numbered spots of the stage.
class PvPStageObstacleSpawner : public Component {
 public:
  const std::vector<Ref<SceneObject>>& ObstacleInstances() const { return obstacleInstances; }

 protected:
  void OnStart() override;

 private:
  ENGINE_TYPE(PvPStageObstacleSpawner, Component);

  int noObstacleMatchesAmount = 2;  ///< Matches played before hazards come.
  Ref<IntVariable> totalPlayedMatches;
  Ref<ObstacleListSO> obstacleListSO;
  Ref<ObstaclePatternListSO> obstaclePatternListSO;
  std::vector<Ref<SceneObject>> obstaclePositions;  ///< The spots, in the order the layouts number them.
  std::vector<Ref<SceneObject>> obstacleInstances;
};

}  // namespace qz
