#pragma once

#include <functional>

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Camera;
class CameraDirector;
class VirtualCamera;
}  // namespace engine

namespace qz {

class BodyTransformerConfigSO;
class HealthBarSpawner;
class PlayerController;

/// When the player's transformer stands up, swings a camera half round it while the controls and health bars are
/// hidden, then blends back to the follow camera. A scene gets as many such shots as the transformer tuning allows.
class CinematicCameraTransformationController : public Component {
 public:
  int ShotsLeft() const { return m_CinematicCameraFocusTimes; }
  bool IsFocusing() const { return focus.IsRunning(); }

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void OnLateFrame() override;

 private:
  ENGINE_TYPE(CinematicCameraTransformationController, Component);
  void OnLevelStart();
  void OnTransformationStarted(const EventParams& parameters);
  Routine FocusTransformation(Ref<SceneObject> followPoint, float duration);
  /// Calls back with the share of `duration` passed in real time, from 0 and ending on exactly 1.
  Routine LerpUnscale_CR(float duration, std::function<void(float)> callback);
  void ShowHud(bool show);
  /// On its own clock, whatever stage the shot has reached.
  Routine ShowHudLater(float seconds);

  Ref<CameraDirector> m_CameraBrain;
  Ref<VirtualCamera> m_VirtualCamera;
  Ref<VirtualCamera> m_FollowCamera;
  Ref<BodyTransformerConfigSO> m_ConfigSO;
  Vec3 m_FollowOffset{-8.500694f, 7.625252f, 0.f};  ///< In the robot body's space, where the orbit starts.
  bool m_IsLookAtPlayer = false;
  int m_CinematicCameraFocusTimes = 0;
  Quat m_MainCamRotation = kNoRotation;
  Ref<PlayerController> m_PlayerController;
  Ref<HealthBarSpawner> m_HealthBarSpawner;
  Ref<Camera> m_MainCamera;
  RoutineHandle focus;
};

}  // namespace qz
