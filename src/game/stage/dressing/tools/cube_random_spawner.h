#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Scatters copies of random templates over a rectangle, none nearer another than a least distance.
class CubeRandomSpawner : public Component {
 public:
  void SpawnRandomObjects();
  void ClearSpawnedObjects();
  Vec3 GetRandomPosition() const;
  bool IsPositionValid(Vec3 position, const std::vector<Vec3>& existing) const;

  const std::vector<Ref<SceneObject>>& SpawnedObjects() const { return spawnedObjects; }

  std::vector<Ref<SceneObject>> objectsToSpawn;
  int numberToSpawn = 10;
  Vec2 spawnAreaSize{10.f, 10.f};  ///< Across x and z.
  float minDistanceBetweenObjects = 1.5f;
  float yOffset = 0.f;
  bool randomRotation = false;

 private:
  ENGINE_TYPE(CubeRandomSpawner, Component);

  std::vector<Ref<SceneObject>> spawnedObjects;
};

}  // namespace qz
