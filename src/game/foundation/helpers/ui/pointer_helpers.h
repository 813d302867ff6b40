#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Camera;
}

namespace qz {

/// Whether the pointer, down or not, is over any element of the interface.
bool IsPointerOverUIObject();

/// Where the pointer's ray meets the plane `Dot(normal, p) + distance = 0`, even behind the camera. A ray that runs
/// along the plane gives its origin.
Vec3 ScreenPointOnPlane(Vec3 normal, float distance, Ref<Camera> camera);

/// Questions about the player's fingers.
struct PlayerInputHelper {
  /// Whether any finger rests on the interface.
  static bool IsPressedGUIElement();
};

}  // namespace qz
