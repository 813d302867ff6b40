/*
 * Steers the field of view of virtualCamera by whether the local player's aim target is in sight.
 * A spawn event supplies the robot and its AimController; each late frame then projects the target
 * into the main camera's viewport and runs one of two timers. Death drops the AimController, which
 * counts as in sight, so the view eases back to defaultFOV.
 */
#include "game/robot/cameras/aim_field_of_view.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/robot/aiming/aim_controller.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz::shooter {

ENGINE_DESCRIBE(CameraController) {
  FIELD(maxFOV);
  FIELD(visibilityThreshold);
  REQUIRED(virtualCamera);
  FIELD(defaultFOV);
  ACTION(LogLensData);
}

void CameraController::OnStart() {
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &CameraController::OnModelSpawned);
}

void CameraController::OnDestroy() {
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this);
  if (player) player->OnHealthChanged.RemoveAll(this);
}

void CameraController::OnModelSpawned(const EventParams& params) {
  const Ref<QZRobot> robot = LocalRobotIn(params, 0);
  if (!robot) return;
  // A defaultFOV of 0 takes over the camera's current view.
  if (defaultFOV == 0.f && virtualCamera) defaultFOV = virtualCamera->fieldOfView;
  // Taken off first, so that a respawn of the same robot does not leave two listeners.
  if (player) player->OnHealthChanged.RemoveAll(this);
  player = robot;
  robot->OnHealthChanged.Add(this, &CameraController::OnPlayerHealthChanged);
  const Ref<SceneObject> chassis = robot->ChassisInstance() ? robot->ChassisInstance()->object() : nullptr;
  aimController = chassis ? chassis->GetInChildren<AimController>(Inactive::Include) : nullptr;
}

void CameraController::OnPlayerHealthChanged() {
  if (player && player->Health() <= 0.f) aimController = nullptr;
}

Ref<SceneObject> CameraController::GetAimTargetTransform() const {
  if (!aimController || !aimController->AimTarget()) return nullptr;
  return aimController->AimTarget()->object();
}

void CameraController::LogLensData() const {
  LogInfo("aimController: {}", aimController ? aimController->object()->name() : "none");
}

void CameraController::OnLateFrame() {
  if (!virtualCamera) return;
  const Ref<SceneObject> target = GetAimTargetTransform();
  // No target or no camera counts as visible, so the invisible branch below can rely on a target.
  bool visible = true;
  const Ref<Camera> camera = MainCameraFindCache::Get();
  if (target && camera) {
    const Vec3 at = camera->WorldToViewport(target->Position());
    visible = at.x >= 0.1f && at.x <= 0.9f && at.y >= 0.f && at.y <= 1.f && at.z > 0.f;
  }
  if (visible != wasTargetVisible) {
    (visible ? totalTimeInvisible : totalTimeVisible) = 0.f;
    wasTargetVisible = visible;
  }
  const float dt = Time::Delta();
  float& fov = virtualCamera->fieldOfView;
  if (visible) {
    totalTimeVisible += dt;
    if (totalTimeVisible >= visibilityThreshold) fov = Lerp(fov, defaultFOV, dt * 0.5f);
  } else {
    totalTimeInvisible += dt;
    if (totalTimeInvisible >= visibilityThreshold) {
      // Distance is added as degrees: between limits of 60 and 90, 12 units ask for 72 and 40
      // units for 90.
      const float wanted = Clamp(Distance(object()->Position(), target->Position()) + defaultFOV, defaultFOV, maxFOV);
      fov = Lerp(fov, wanted, dt);
    }
  }
}

}  // namespace qz::shooter
