#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

class IntVariable;
class ObstacleListSO;
class ObstaclePatternListSO;

/// Places one random layout of hazards on its stage's numbered spots when the stage starts, once the player has played
/// enough matches; newcomers fight on the clean stage.
class PvPStageObstacleSpawner : public Component {
 public:
  /// Places one pattern of the chosen mode; entries naming a kind without obstacles, or a spot that is not there, are
  /// passed over.
  void SpawnObstacles();

  const std::vector<Ref<SceneObject>>& ObstacleInstances() const { return obstacleInstances; }

 protected:
  void OnStart() override;

 private:
  ENGINE_TYPE(PvPStageObstacleSpawner, Component);

  int noObstacleMatchesAmount = 2;  ///< Played matches before which no obstacles appear.
  Ref<IntVariable> totalPlayedMatches;
  Ref<ObstacleListSO> obstacleListSO;
  Ref<ObstaclePatternListSO> obstaclePatternListSO;
  std::vector<Ref<SceneObject>> obstaclePositions;
  std::vector<Ref<SceneObject>> obstacleInstances;
};

}  // namespace qz
