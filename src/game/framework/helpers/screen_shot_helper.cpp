/*
 * Describes the component's fields and those of its configuration records to the engine, and holds
 * no behaviour.
 */
#include "game/framework/helpers/screen_shot_helper.h"

namespace qz {

ENGINE_DESCRIBE(ScreenShotHelper::ScreenShotConfiguration) {
  FIELD(width);
  FIELD(height);
  FIELD(destinationFolder);
}

ENGINE_DESCRIBE(ScreenShotHelper) {
  FIELD(screenShotConfigurations);
  FIELD(captureKeyCode);
  FIELD(overcanvasPositionOffset);
}

}  // namespace qz
