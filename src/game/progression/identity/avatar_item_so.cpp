/*
 * Describes both avatar types, which add no fields of their own.
 */
#include "game/progression/identity/avatar_item_so.h"

namespace qz {

ENGINE_DESCRIBE(AvatarItemSO) {}
ENGINE_DESCRIBE(AvatarManagerSO) {}

}  // namespace qz
