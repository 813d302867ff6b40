/*
 * Describes the play mode variable to the engine, with `SetValue` as an action.
 */
#include "game/match/mode_variable.h"

namespace qz {

ENGINE_DESCRIBE(ModeVariable) { ACTION(SetValue); }

}  // namespace qz
