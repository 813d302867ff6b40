/*
 * Places copies of randomly picked templates at equal angles round this object and remembers them
 * for clearing. Spawning does not clear first, so a second call adds another ring to the list.
 */
#include "game/stage/dressing/tools/circle_spawner.h"

#include <cmath>

#include "engine/core/math/random.h"

namespace qz {

ENGINE_DESCRIBE(CircleSpawner) {
  FIELD(prefabList);
  FIELD(spawnCount);
  FIELD(radius);
  FIELD(randomYRotation);
  FIELD(lookAtCenter);
  ACTION(SpawnPrefabsInCircle);
  ACTION(ClearSpawnedPrefabs);
}

void CircleSpawner::SpawnPrefabsInCircle() {
  if (prefabList.empty()) {
    LogWarning("Prefab list is empty!");
    return;
  }
  const Vec3 center = object()->Position();
  for (int i = 0; i < spawnCount; ++i) {
    // A count of 4 gives 0, 90, 180 and 270 degrees; 360 is never reached, so the last copy does
    // not land on the first.
    const float angle = static_cast<float>(i) * 360.f / static_cast<float>(spawnCount) * kDegToRad;
    const Vec3 position = center + Vec3(std::cos(angle) * radius, 0.f, std::sin(angle) * radius);
    const Ref<SceneObject>& pick = prefabList[Random().Index(prefabList.size())];
    // An empty template leaves its place on the circle free.
    if (!pick) continue;
    Quat rotation = kNoRotation;
    if (lookAtCenter) {
      // With a radius of zero there is no direction to face. Facing the centre takes precedence
      // over the random turn.
      if (center != position) rotation = LookRotation(center - position);
    } else if (randomYRotation) {
      rotation = FromEuler(0.f, static_cast<float>(Random().Range(0, 360)), 0.f);
    }
    const Ref<SceneObject> made = Instantiate(pick, object());
    made->SetPose(position, rotation);
    made->SetName(fmt::format("{}-{}", pick->name(), i));
    spawnedPrefabs.push_back(made);
  }
}

void CircleSpawner::ClearSpawnedPrefabs() {
  for (const Ref<SceneObject>& made : spawnedPrefabs) {
    if (made) DestroyNow(made);
  }
  spawnedPrefabs.clear();
}

}  // namespace qz
