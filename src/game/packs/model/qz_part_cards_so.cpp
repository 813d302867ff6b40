/*
 * Describes the item's three fields to the engine; it has no behaviour.
 */
#include "game/packs/model/qz_part_cards_so.h"

#include "game/items/parts/qz_part_manager_so.h"

namespace qz {

ENGINE_DESCRIBE(QZPartCardsSO) {
  FIELD(partManagers);
  FIELD(arenaIndex);
  FIELD(rarityWeights);
}

}  // namespace qz
