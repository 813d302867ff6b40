/*
 * Registers both list types; their behaviour lives in the templates they extend.
 */
#include "game/foundation/variables/object_lists.h"

namespace qz {

ENGINE_DESCRIBE(GameObjectListSO) {}
ENGINE_DESCRIBE(ScriptableObjectListSO) {}

}  // namespace qz
