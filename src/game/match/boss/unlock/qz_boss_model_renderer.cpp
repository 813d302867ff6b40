/*
 * Builds the boss robot through the base class, then moves its chassis, body and car physics to
 * the local origin and puts the chassis with its children on the renderer's layer.
 */
#include "game/match/boss/unlock/qz_boss_model_renderer.h"

#include "engine/render/camera.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"

namespace qz {

ENGINE_DESCRIBE(QZBossModelRenderer) {}

Ref<QZRobot> QZBossModelRenderer::BuildRobot(bool isInit) {
  if (const Ref<Camera> camera = RenderCamera()) camera->object()->SetActive(false);
  // The base gets true whatever isInit says.
  QZRobot::BuildRobot(true);
  if (const Ref<QZChassis> chassis = ChassisInstance()) {
    // Runs after the build, since the chassis instance comes from it.
    chassis->object()->SetLocalPosition(Vec3(0.f));
    if (const Ref<SceneObject> body = ChassisInstanceTransform()) body->SetLocalPosition(Vec3(0.f));
    if (const Ref<CarPhysics> car = chassis->CarPhysics()) car->object()->SetLocalPosition(Vec3(0.f));
    chassis->object()->SetLayerWithChildren(RobotLayer());
  }
  return this;
}

}  // namespace qz
