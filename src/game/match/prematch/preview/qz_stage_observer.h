#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"
#include "game/match/mode.h"

namespace engine {
class Animator;
class CameraDirector;
class VirtualCamera;
}  // namespace engine

namespace qz {

class PvPArenaVariable;

/// Shows the stage before the fight: a camera on a sphere around it and the arena's fly-over clip, whose last cue
/// tells the pre-match screens that the view is over.
class QZStageObserver : public Component {
 public:
  void EndSearching();
  void UpdateCamPos();
  /// The closing zoom, started by the clip.
  void PlayCamAnim() { Start(CR_PlayCamAnim()); }
  void SetBlendTimeToZero();
  void RevertBlendTime();
  void EndAnimation();
  bool IsRunningViewStage() const { return _isRunningViewStage; }

 private:
  ENGINE_TYPE(QZStageObserver, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;
  Routine CR_PlayCamAnim();

  Ref<PvPArenaVariable> currentArenaVar;
  Ref<engine::VirtualCamera> virtualCam;
  Ref<engine::VirtualCamera> horizontalVirtualCam;  ///< Kept for authored data.
  Ref<SceneObject> lookTarget;
  float sphereRadius = 30.f;
  float azimuth = 0.f;     ///< Degrees from the observer's +Z towards +X.
  float elevation = 30.f;  ///< Degrees above the horizontal.
  float animationDuration = 1.f;
  float moveMultiplier = 0.1f;    ///< Kept for authored data.
  float topDownMoveSpeed = 0.5f;  ///< Units a second along the camera's forward during the zoom.
  Vec2 fovRange{60.f, 45.f};
  bool isPlayAnimInStart = true;  ///< Kept for authored data.
  Ref<Variable<Mode>> m_CurrentMode;

  Ref<engine::Animator> animator;
  Ref<engine::CameraDirector> cameraBrain;
  float originalBlendTime = 0.f;
  bool _isRunningViewStage = false;
};

}  // namespace qz
