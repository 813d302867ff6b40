#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class NavObstacle;
}

namespace qz {

class GunBehaviour;

/// Keeps drivers out of a stage pyro gun's flame while it sprays, and lets them through while it rests.
class PyroGunNavMeshObstacleController : public Component {
 public:
  void EnableNavMeshObstacle(bool enabled);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(PyroGunNavMeshObstacleController, Component);

  Ref<GunBehaviour> gunBehaviour;
  Ref<NavObstacle> navMeshObstacle;  ///< The ground before the nozzle.
};

}  // namespace qz
