/*
 * Turns the preview spawner's object while a drag is active and tweens it back when the main tab
 * button's event arrives. Pressing stores the pointer position, and each frame then rotates by the
 * movement since the stored one. Until the spawner is fetched at start there is no target, and
 * rotating or resetting does nothing.
 */
#include "game/garage/preview/robot_controller_rotation.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/garage/preview/robot_preview_spawner.h"
#include "game/home/home_events.h"

namespace qz {

ENGINE_DESCRIBE(RobotControllerRotation) {
  FIELD(rotationSpeed);
  ACTION(EnableCanDrag);
  ACTION(DisableCanDrag);
  ACTION(HandleMainSceneTabButtonClicked);
}

void RobotControllerRotation::OnCreate() {
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonMain, this,
                                   &RobotControllerRotation::HandleMainSceneTabButtonClicked);
}

void RobotControllerRotation::OnDestroy() {
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonMain, this);
  // Stops a return tween that may still be running on the target.
  tween::Kill(Target());
}

void RobotControllerRotation::OnStart() {
  robotPreviewSpawner = RobotPreviewSpawner::Instance();
  if (const auto target = Target()) rotationStart = target->LocalEuler();
}

Ref<SceneObject> RobotControllerRotation::Target() const {
  return robotPreviewSpawner ? robotPreviewSpawner->object() : nullptr;
}

void RobotControllerRotation::EnableCanDrag() {
  // Starting from the current position keeps the first frame from turning by the distance since
  // the previous drag.
  lastMousePosition = Input::PointerPosition();
  canDrag = true;
}

void RobotControllerRotation::DisableCanDrag() { canDrag = false; }

void RobotControllerRotation::OnFrame() {
  if (!canDrag) return;
  RotateObject(Input::PointerPosition());
  // Stored only after rotating, since the rotation needs the previous position.
  lastMousePosition = Input::PointerPosition();
}

void RobotControllerRotation::RotateObject(Vec2 pointer) {
  if (const auto target = Target()) {
    // At speed 5, moving 20 pixels right in a 0.02 s frame gives 5 * -20 * 0.02 = -2 about the y
    // axis.
    target->Rotate({0, rotationSpeed * -(pointer.x - lastMousePosition.x) * Time::Delta(), 0});
  }
}

void RobotControllerRotation::HandleMainSceneTabButtonClicked() {
  if (const auto target = Target()) tween::RotateLocal(target, rotationStart, 0.7f);
}

}  // namespace qz
