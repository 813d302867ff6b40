#pragma once

#include "engine/render/camera.h"
#include "game/foundation/prelude.h"

namespace qz {

/// The main camera, kept while it lives, is enabled, tagged "MainCamera" and active; otherwise searched for at most
/// once a frame, however many ask.
struct MainCameraFindCache {
  /// Empty when none was found, also for the rest of a frame whose search found none.
  static Ref<Camera> Get();
  /// Something that takes touches lies over the middle of the main camera's picture, such as a popup; true without
  /// a main camera.
  static bool CentreIsCovered();
};

}  // namespace qz
