/*
 * Carries the pointer from the screen to a character through a shared asset. VirtualJoyStick
 * records the press point and the current position each frame, the visual draws them, and the
 * character control reads the drag at physics steps, so it works with whatever the last frame
 * stored.
 */
#include "game/framework/movement/virtual_joy_stick.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/image.h"
#include "game/framework/movement/force_based_character_controller.h"

namespace qz {

ENGINE_DESCRIBE(VirtualJoyStickSharedData) {
  FIELD(DragSize);
  FIELD(Clamp);
  FIELD(MouseDownFollow);
}

ENGINE_DESCRIBE(VirtualJoyStick) { REQUIRED(data); }

void VirtualJoyStick::OnFrame() {
  current = Input::PointerPosition();
  if (Input::PointerPressed()) {
    dragging = true;
    mouseDown = current;
  }
  // Tested after the press, so a press and release within one frame leave no drag.
  if (Input::PointerReleased()) dragging = false;
  // With a DragSize of 200, a press at x = 100 and a finger at 400 move the press point to 200.
  if (data->MouseDownFollow) mouseDown = current + ClampLength(mouseDown - current, data->DragSize);
}

ENGINE_DESCRIBE(VirtualJoyStickVisual) {
  REQUIRED(data);
  REQUIRED(mouseDownImage);
  REQUIRED(mouseCurrImage);
}

void VirtualJoyStickVisual::OnFrame() {
  Show(mouseDownImage, data->MouseDown());
  Show(mouseCurrImage, data->ClampedCurrentMouse());
}

void VirtualJoyStickVisual::Show(Ref<Image> image, Vec2 pixel) const {
  image->SetEnabled(data->Dragging());
  if (data->Dragging()) image->object()->SetPosition({pixel, 0.f});
}

ENGINE_DESCRIBE(JoystickCharacterControl) {
  REQUIRED(input);
  REQUIRED(characterController);
  FIELD(dragdollController);
  FIELD(animator);
  FIELD(movingBlendKey);
}

void JoystickCharacterControl::OnCreate() {
  characterController->SetEnabled(true);
  if (dragdollController) dragdollController->SetEnabled(false);
  if (animator) animator->SetEnabled(true);
}

void JoystickCharacterControl::OnPhysicsStep() {
  const Vec2 drag = input->NormalizedDrag();
  // Screen up becomes positive z; a drag of half DragSize has length 0.5 and asks for half speed.
  characterController->SetMoveDirection({drag.x, 0.f, drag.y});
  if (animator) animator->SetFloat(movingBlendKey, Length(drag));
}

}  // namespace qz
