/*
 * Describes the two fields that a wheel adds to a part.
 */
#include "game/items/parts/qz_wheel_so.h"

#include "game/items/parts/tire_config_so.h"

namespace qz {

ENGINE_DESCRIBE(QZWheelSO) {
  FIELD(speed);
  FIELD(tireConfigSO);
}

}  // namespace qz
