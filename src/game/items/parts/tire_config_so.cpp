/*
 * Describes the three tyre and suspension settings to the engine.
 */
#include "game/items/parts/tire_config_so.h"

namespace qz {

ENGINE_DESCRIBE(TireConfigSO) {
  FIELD(SuspensionRestDist);
  FIELD(TireMass);
  FIELD(TireHeight);
}

}  // namespace qz
