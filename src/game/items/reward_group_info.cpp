/*
 * Describes the bundle's three maps, one for each kind of reward key.
 */
#include "game/items/reward_group_info.h"

#include "game/foundation/variables/ppref_variables.h"
#include "game/items/item_so.h"

namespace qz {

ENGINE_DESCRIBE(RewardGroupInfo) {
  FIELD(currencyItems);
  FIELD(generalItems);
  FIELD(consumableItems);
}

}  // namespace qz
