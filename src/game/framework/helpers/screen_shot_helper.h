#pragma once

#include "engine/input/key.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Settings for taking store screenshots by hand; it does nothing while the game runs.
class ScreenShotHelper : public Component {
 public:
  struct ScreenShotConfiguration {
    int width = 0;
    int height = 0;
    std::string destinationFolder;

    ENGINE_RECORD(ScreenShotConfiguration);
  };

  std::vector<ScreenShotConfiguration> screenShotConfigurations;
  Key captureKeyCode = Key::Backslash;
  Vec3 overcanvasPositionOffset{9999.f, 9999.f, 9999.f};

 private:
  ENGINE_TYPE(ScreenShotHelper, Component);
};

}  // namespace qz
