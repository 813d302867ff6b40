#include "game/home/mode_variable.h"

namespace qz {

ENGINE_DESCRIBE(ModeVariable) {}

Mode ModeVariable::value() const { return hasKey() ? static_cast<Mode>(Preferences::GetInt(key())) : m_InitialValue; }

void ModeVariable::Store(const Mode& mode) { Preferences::SetInt(key(), static_cast<int>(mode)); }

}  // namespace qz
