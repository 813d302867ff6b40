/*
 * Registers the variable reference types with the engine. Eight of them list SetValue as an
 * action; the animation curve type lists no action of its own.
 */
#include "game/foundation/variables/variable_references.h"

namespace qz {

ENGINE_DESCRIBE(BoolVariableReference) { ACTION(SetValue); }
ENGINE_DESCRIBE(IntVariableReference) { ACTION(SetValue); }
ENGINE_DESCRIBE(FloatVariableReference) { ACTION(SetValue); }
ENGINE_DESCRIBE(StringVariableReference) { ACTION(SetValue); }
ENGINE_DESCRIBE(Vector3VariableReference) { ACTION(SetValue); }
ENGINE_DESCRIBE(ColorVariableReference) { ACTION(SetValue); }
ENGINE_DESCRIBE(GameObjectVariableReference) { ACTION(SetValue); }
ENGINE_DESCRIBE(ScriptableObjectVariableReference) { ACTION(SetValue); }
ENGINE_DESCRIBE(AnimationCurveVariableReference) {}

}  // namespace qz
