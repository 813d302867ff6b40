#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

/// Keeps placing copies of its templates in the arena, in turn, at random intervals. The copies end themselves.
class ObstacleSpawner : public Component {
 public:
  void SpawnObstacle();
  void StopSpawning() { spawning = false; }

 protected:
  void OnStart() override;

 private:
  ENGINE_TYPE(ObstacleSpawner, Component);
  Routine Spawning();

  std::vector<Ref<SceneObject>> obstacles;
  Vec2 spawnTimeRange{0.f};  ///< Shortest and longest seconds between two copies.
  float delay = 5.f;         ///< Seconds before the first wait.
  int currentIndex = 0;
  bool spawning = true;
};

}  // namespace qz
