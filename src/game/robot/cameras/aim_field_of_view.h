#pragma once

#include "game/foundation/events/event_params.h"

namespace engine {
class VirtualCamera;
}

namespace qz {

class AimController;
class QZRobot;

// Kept apart from the framework's camera controller by its namespace: the two share a name.
namespace shooter {

/// Widens the view while the player's aim target stays off the screen, and narrows it back once it is in sight.
class CameraController : public Component {
 public:
  /// The current aim target's object; none without one.
  Ref<SceneObject> GetAimTargetTransform() const;
  void LogLensData() const;

 private:
  ENGINE_TYPE(CameraController, Component);
  void OnStart() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  void OnModelSpawned(const EventParams& params);
  void OnPlayerHealthChanged();

  float maxFOV = 90.f;
  float visibilityThreshold = 0.5f;  ///< Seconds in one state before the view follows.
  Ref<VirtualCamera> virtualCamera;
  Ref<AimController> aimController;
  float defaultFOV = 60.f;
  float totalTimeVisible = 0.f;
  float totalTimeInvisible = 0.f;
  bool wasTargetVisible = true;
  Ref<QZRobot> player;
};

}  // namespace shooter
}  // namespace qz
