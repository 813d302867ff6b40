#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Lays copies of random templates evenly round a circle, facing its centre or turned at random.
class CircleSpawner : public Component {
 public:
  void SpawnPrefabsInCircle();
  void ClearSpawnedPrefabs();

  const std::vector<Ref<SceneObject>>& SpawnedPrefabs() const { return spawnedPrefabs; }

  std::vector<Ref<SceneObject>> prefabList;
  int spawnCount = 10;
  float radius = 5.f;
  bool randomYRotation = false;
  bool lookAtCenter = true;

 private:
  ENGINE_TYPE(CircleSpawner, Component);

  std::vector<Ref<SceneObject>> spawnedPrefabs;
};

}  // namespace qz
