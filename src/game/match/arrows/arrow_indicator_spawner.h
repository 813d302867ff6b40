#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Camera;
}

namespace qz {

class ArrowIndicator;
class QZRobot;

/// Puts an arrow at the player's robot for every opponent whose model spawns, and brings arrows back when their
/// opponent or the player returns to the fight.
class ArrowIndicatorSpawner : public Component {
 public:
  void HandleBotModelSpawned(const EventParams& parameters);
  const std::vector<Ref<ArrowIndicator>>& Arrows() const { return arrowList; }
  /// The point of a robot's body that arrows follow and aim at.
  static Ref<SceneObject> BodyPoint(const Ref<QZRobot>& robot);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(ArrowIndicatorSpawner, Component);
  Routine FollowPlayer();
  bool IsOpponent(const Ref<QZRobot>& robot) const;

  Ref<ArrowIndicator> arrowIndicatorPrefab;
  Ref<SceneObject> playerTransform;
  std::vector<Ref<ArrowIndicator>> arrowList;
  std::vector<Ref<QZRobot>> arrowRobots;  ///< The opponent of each arrow, index for index.
  Ref<QZRobot> playerRobot;
  Ref<Camera> _mainCamera;
};

}  // namespace qz
