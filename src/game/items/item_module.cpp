/*
 * Joins a prefix to the bound item's guid, so BindTo must come first.
 */
#include "game/items/item_module.h"

#include "game/items/item_so.h"

namespace qz {

ENGINE_DESCRIBE(ItemModule) {}

std::string ItemModule::KeyFor(std::string_view prefix) const { return std::string(prefix) + m_ItemSO->guid(); }

}  // namespace qz
