#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class CameraDirector;
class VirtualCamera;
}  // namespace engine

namespace qz {

/// A developer's shot: the Z key turns the view once around what the camera follows, in slow motion.
class SlowMoRotCam : public Component {
 public:
  bool IsRotating() const { return isRotating; }
  void StartOrbit();

 private:
  ENGINE_TYPE(SlowMoRotCam, Component);
  void OnStart() override;
  void OnFrame() override;
  Routine Orbit();

  float duration = 1.f;  ///< Real seconds for a full turn.
  float timeScale = 0.1f;
  Ref<VirtualCamera> virtualCamera;
  Ref<VirtualCamera> clonedVirtualCamera;
  Ref<CameraDirector> cameraBrain;
  Ref<SceneObject> targetPivot;
  bool isRotating = false;
};

}  // namespace qz
