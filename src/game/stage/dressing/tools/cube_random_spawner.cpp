/*
 * Fills a rectangle round this object with randomly picked templates by drawing positions and
 * rejecting those too close to earlier ones. Each run clears the last one first. The positions
 * accepted in a run are kept in a list of their own, which both the distance test and the final
 * count use.
 */
#include "game/stage/dressing/tools/cube_random_spawner.h"

#include "engine/core/math/random.h"

namespace qz {

ENGINE_DESCRIBE(CubeRandomSpawner) {
  FIELD(objectsToSpawn);
  FIELD(numberToSpawn);
  FIELD(spawnAreaSize);
  FIELD(minDistanceBetweenObjects);
  FIELD(yOffset);
  FIELD(randomRotation);
  ACTION(SpawnRandomObjects);
  ACTION(ClearSpawnedObjects);
}

void CubeRandomSpawner::SpawnRandomObjects() {
  ClearSpawnedObjects();
  if (objectsToSpawn.empty()) {
    LogWarning("Prefab list is empty!");
    return;
  }
  std::vector<Vec3> placed;
  // The cap of ten tries per wanted object ends the loop when the area is too crowded: 10 objects
  // get at most 100 tries. A rejected position or an empty template uses up a try.
  for (int attempt = 0; attempt < numberToSpawn * 10 && static_cast<int>(placed.size()) < numberToSpawn; ++attempt) {
    const Vec3 position = GetRandomPosition();
    if (!IsPositionValid(position, placed)) continue;
    const Ref<SceneObject>& pick = objectsToSpawn[Random().Index(objectsToSpawn.size())];
    if (!pick) continue;
    const Quat rotation = randomRotation ? FromEuler(0.f, Random().Range(0.f, 360.f), 0.f) : kNoRotation;
    const Ref<SceneObject> made = Instantiate(pick, object());
    made->SetPose(position, rotation);
    spawnedObjects.push_back(made);
    placed.push_back(position);
  }
  if (static_cast<int>(placed.size()) < numberToSpawn) {
    LogWarning("Only {}/{} objects spawned due to limited space.", placed.size(), numberToSpawn);
  }
}

// Destroys all children of this object, whether spawned here or not, and then any remembered copy
// that is still left, such as one moved to another parent.
void CubeRandomSpawner::ClearSpawnedObjects() {
  for (const Ref<SceneObject>& child : object()->Children()) DestroyNow(child);
  for (const Ref<SceneObject>& made : spawnedObjects) {
    if (made) DestroyNow(made);
  }
  spawnedObjects.clear();
}

// The rectangle is centred on the object and follows the world axes, whatever the object's
// rotation; a size of 10 gives -5 to 5.
Vec3 CubeRandomSpawner::GetRandomPosition() const {
  const float x = Random().Range(-spawnAreaSize.x / 2.f, spawnAreaSize.x / 2.f);
  const float z = Random().Range(-spawnAreaSize.y / 2.f, spawnAreaSize.y / 2.f);
  return object()->Position() + Vec3(x, yOffset, z);
}

bool CubeRandomSpawner::IsPositionValid(Vec3 position, const std::vector<Vec3>& existing) const {
  for (const Vec3& other : existing) {
    // A distance of exactly the minimum is allowed, and the first position always passes.
    if (Distance(position, other) < minDistanceBetweenObjects) return false;
  }
  return true;
}

}  // namespace qz
