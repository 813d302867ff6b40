/*
 * Registers the plain variable types with the engine and lists SetValue as an action on each.
 */
#include "game/foundation/variables/basic_variables.h"

namespace qz {

ENGINE_DESCRIBE(BoolVariable) { ACTION(SetValue); }
ENGINE_DESCRIBE(IntVariable) { ACTION(SetValue); }
ENGINE_DESCRIBE(FloatVariable) { ACTION(SetValue); }
ENGINE_DESCRIBE(StringVariable) { ACTION(SetValue); }
ENGINE_DESCRIBE(Vector3Variable) { ACTION(SetValue); }

}  // namespace qz
