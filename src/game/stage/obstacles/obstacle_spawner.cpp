/*
 * Hides its template objects at the start, then copies them into the arena one after another, with
 * a random pause before each copy, until spawning is switched off.
 */
#include "game/stage/obstacles/obstacle_spawner.h"

#include "engine/core/math/random.h"
#include "engine/scene/instantiate.h"

namespace qz {

ENGINE_DESCRIBE(ObstacleSpawner) {
  FIELD(obstacles);
  FIELD(spawnTimeRange);
  FIELD(delay);
  ACTION(StopSpawning);
}

void ObstacleSpawner::OnStart() {
  for (const Ref<SceneObject>& each : obstacles) {
    if (each) each->SetActive(false);
  }
  Start(Spawning());
}

Routine ObstacleSpawner::Spawning() {
  co_await Seconds(delay);
  while (spawning) {
    co_await Seconds(Random().Range(spawnTimeRange.x, spawnTimeRange.y));
    SpawnObstacle();
  }
}

void ObstacleSpawner::SpawnObstacle() {
  if (obstacles.empty()) return;
  // An authored index outside the list wraps round.
  const int count = static_cast<int>(obstacles.size());
  // The count is added because % keeps a negative sign: with three entries, -1 becomes 2 and 4
  // becomes 1.
  currentIndex = ((currentIndex % count) + count) % count;
  if (const Ref<SceneObject> original = obstacles[currentIndex]) {
    const Ref<SceneObject> copy = Instantiate(original);
    copy->SetPosition(original->Position());
    copy->SetRotation(original->Rotation());
    copy->SetActive(true);
  }
  // An empty slot uses up its turn too.
  currentIndex = (currentIndex + 1) % count;
}

}  // namespace qz
