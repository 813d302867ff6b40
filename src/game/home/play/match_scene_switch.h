#pragma once

#include <string>

#include "game/foundation/prelude.h"
#include "game/framework/scene_name.h"

namespace qz {

/// Leaves the main scene for a match scene. Every root of the active scene but "MainScreenUI" goes dark at once, the
/// match scene loads over it, and once it is in, "MainScreenUI" goes dark too and the main scene is unloaded. A load
/// that is refused (the match scene missing, or another load running) switches the roots back on and unloads
/// nothing, so the player stays on a working main screen.
class MatchSceneSwitch {
 public:
  static constexpr const char* kMainScreenRootName = "MainScreenUI";

  static void Enter(SceneName matchScene);
};

}  // namespace qz
