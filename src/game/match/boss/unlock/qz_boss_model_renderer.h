#pragma once

#include "game/match/prematch/preview/qz_model_renderer.h"

namespace qz {

/// The boss robot standing in its chains in the unlock scene, at the renderer's own place, seen by the scene's camera.
class QZBossModelRenderer : public QZModelRenderer {
 public:
  Ref<QZRobot> BuildRobot(bool isInit) override;

 private:
  ENGINE_TYPE(QZBossModelRenderer, QZModelRenderer);
};

}  // namespace qz
