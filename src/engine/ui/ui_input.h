#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Hands fingers to the interface at the start of each frame, and answers what a finger would hit.
struct UiInput {
  static bool IsEnabled();
  /// Off ends all presses without a click and ignores new ones, until it is on again or the active scene is unloaded.
  static void SetEnabled(bool enabled);

  /// The topmost object that stops a finger at this screen point, or none.
  static Ref<SceneObject> HitAt(Vec2 screen);
  /// All of them, topmost first.
  static std::vector<Ref<SceneObject>> AllHitsAt(Vec2 screen);
  /// Whether this finger is down over the interface.
  static bool IsFingerOverUi(int finger);
};

}  // namespace engine
