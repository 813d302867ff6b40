/*
 * Describes no fields to the engine, because the holder's values are filled in while the build
 * screen is used.
 */
#include "game/garage/gear_list/current_gear_holder.h"

#include "game/items/parts/qz_part_so.h"

namespace qz {

ENGINE_DESCRIBE(CurrentGearHolder) {}

}  // namespace qz
