#include "game/match/prematch/preview/qz_model_renderer.h"

#include "engine/render/camera.h"
#include "game/robot/body/qz_chassis.h"

namespace qz {

ENGINE_DESCRIBE(QZModelRenderer) { REQUIRED(renderCamera); }

namespace {
// Where the robot stands in its rig, in front of its pilot; the rig's cameras are set for it.
const Vec3 kChassisPosition{-1.f, -3.5f, -9.5f};
}  // namespace

Ref<QZRobot> QZModelRenderer::BuildRobot(bool) {
  // Built with its health: a robot without any would be a wreck in its own picture.
  QZRobot::BuildRobot(true);
  if (const auto chassis = ChassisInstance()) chassis->object()->SetLocalPosition(kChassisPosition);
  return this;
}

}  // namespace qz
