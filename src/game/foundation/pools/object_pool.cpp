/*
 * Describes `GameObjectPoolSO` to the engine, with no fields of its own.
 */
#include "game/foundation/pools/object_pool.h"

namespace qz {

ENGINE_DESCRIBE(GameObjectPoolSO) {}

}  // namespace qz
