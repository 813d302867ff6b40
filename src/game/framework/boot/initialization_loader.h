#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Sits in the first scene and opens the second of the project's list, the splash.
class InitializationLoader : public Component {
 private:
  ENGINE_TYPE(InitializationLoader, Component);
  void OnStart() override { Scenes::Load(Scenes::NameAt(1)); }
};

}  // namespace qz
