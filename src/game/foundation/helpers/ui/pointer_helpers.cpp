/*
 * Answers where the pointer or the fingers are, against the interface or a plane in the scene.
 */
#include "game/foundation/helpers/ui/pointer_helpers.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_input.h"

namespace qz {

bool IsPointerOverUIObject() { return static_cast<bool>(UiInput::HitAt(Input::PointerPosition())); }

Vec3 ScreenPointOnPlane(Vec3 normal, float distance, Ref<Camera> camera) {
  const Ray ray = camera->ScreenRay(Input::PointerPosition());
  const float slope = Dot(normal, ray.direction);
  if (Approximately(slope, 0.f)) return ray.origin;
  // Solves Dot(normal, origin + t * direction) + distance = 0 for t. Normal (0, 1, 0), distance 0,
  // origin height 10 and slope -0.5 give t = 20.
  return ray.PointAt((-Dot(normal, ray.origin) - distance) / slope);
}

bool PlayerInputHelper::IsPressedGUIElement() {
  return std::ranges::any_of(Input::Touches(),
                             [](const Touch& touch) { return UiInput::IsFingerOverUi(touch.finger); });
}

}  // namespace qz
