#pragma once

#include "engine/render/camera.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Keeps its object facing the main camera, or facing away from it.
class LookAtCamera : public Component {
 private:
  ENGINE_TYPE(LookAtCamera, Component);
  void OnStart() override;
  void OnFrame() override;

  bool isFlip = false;
  Ref<Camera> mainCam;  ///< Taken once, when it starts.
};

}  // namespace qz
