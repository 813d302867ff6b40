#pragma once

#include "game/robot/qz_robot.h"

namespace engine {
class Camera;
}

namespace qz {

/// A robot built only to be looked at, with its own camera drawing it into a picture.
class QZModelRenderer : public QZRobot {
 public:
  /// Builds the body and parts only: no health and no skill, whatever `isInit` says.
  Ref<QZRobot> BuildRobot(bool isInit) override;
  Ref<engine::Camera> RenderCamera() const { return renderCamera; }

 private:
  ENGINE_TYPE(QZModelRenderer, QZRobot);

  Ref<engine::Camera> renderCamera;
};

}  // namespace qz
