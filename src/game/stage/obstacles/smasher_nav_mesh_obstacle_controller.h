#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class NavObstacle;
}

namespace qz {

class SmasherBehaviour;

/// Keeps drivers off the ground that a stage smasher's arm is about to strike or holds while lifted, swapping two sets
/// of navigation holes each time the arm turns.
class SmasherNavMeshObstacleController : public Component {
 public:
  void SetEnableNavMeshObstacles(bool isSmashDown);

 protected:
  void OnFrame() override;

 private:
  ENGINE_TYPE(SmasherNavMeshObstacleController, Component);

  Ref<SmasherBehaviour> smasherBehaviour;
  std::vector<Ref<NavObstacle>> smashDownNavMeshObstacles;
  std::vector<Ref<NavObstacle>> liftUpNavMeshObstacles;
  int smashValue = 0;  ///< The arm's last direction seen.
};

}  // namespace qz
