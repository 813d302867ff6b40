/*
 * Forwards the gun's shooting state to a navigation obstacle: on while it shoots, off when it
 * stops. The obstacle keeps its authored state until the gun first reports a change.
 */
#include "game/stage/obstacles/pyro_gun_nav_mesh_obstacle_controller.h"

#include "engine/navigation/nav_obstacle.h"
#include "game/weapons/flames/gun_behaviour.h"

namespace qz {

ENGINE_DESCRIBE(PyroGunNavMeshObstacleController) {
  REQUIRED(gunBehaviour);
  REQUIRED(navMeshObstacle);
}

void PyroGunNavMeshObstacleController::OnStart() {
  if (gunBehaviour)
    gunBehaviour->onShootingStateChanged.Add(this, &PyroGunNavMeshObstacleController::EnableNavMeshObstacle);
}

// Pairs with the Add in OnStart, so the gun does not keep a handler to a destroyed component.
void PyroGunNavMeshObstacleController::OnDestroy() {
  if (gunBehaviour) {
    gunBehaviour->onShootingStateChanged.Remove(this, &PyroGunNavMeshObstacleController::EnableNavMeshObstacle);
  }
}

void PyroGunNavMeshObstacleController::EnableNavMeshObstacle(bool enabled) {
  if (navMeshObstacle) navMeshObstacle->SetEnabled(enabled);
}

}  // namespace qz
