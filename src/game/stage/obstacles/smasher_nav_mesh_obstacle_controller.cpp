/*
 * Polls the smasher each frame and, when its value changes, enables one set of navigation
 * obstacles and disables the other.
 */
#include "game/stage/obstacles/smasher_nav_mesh_obstacle_controller.h"

#include "engine/navigation/nav_obstacle.h"
#include "game/weapons/melee/smasher_behaviour.h"

namespace qz {

ENGINE_DESCRIBE(SmasherNavMeshObstacleController) {
  REQUIRED(smasherBehaviour);
  FIELD(smashDownNavMeshObstacles);
  FIELD(liftUpNavMeshObstacles);
}

void SmasherNavMeshObstacleController::OnFrame() {
  if (!smasherBehaviour) return;
  const int value = smasherBehaviour->GetSmashValue();
  // The stored value starts at 0, so the authored states stand until a non-zero reading. After
  // that, 1 enables the smash-down set, and 0 or -1 the lift-up set.
  if (value == smashValue) return;
  smashValue = value;
  SetEnableNavMeshObstacles(value > 0);
}

void SmasherNavMeshObstacleController::SetEnableNavMeshObstacles(bool isSmashDown) {
  for (const Ref<NavObstacle>& each : smashDownNavMeshObstacles) {
    if (each) each->SetEnabled(isSmashDown);
  }
  for (const Ref<NavObstacle>& each : liftUpNavMeshObstacles) {
    if (each) each->SetEnabled(!isSmashDown);
  }
}

}  // namespace qz
