/*
 * Binds the rig's required camera and builds its robot, passing true whatever the caller asks.
 */
#include "game/match/prematch/qz_model_renderer.h"

#include "engine/render/camera.h"

namespace qz {

ENGINE_DESCRIBE(QZModelRenderer) { REQUIRED(renderCamera); }

Ref<QZRobot> QZModelRenderer::BuildRobot(bool) { return QZRobot::BuildRobot(true); }

}  // namespace qz
