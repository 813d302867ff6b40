#pragma once

#include "game/foundation/variables/variable.h"
#include "game/match/mode.h"

namespace qz {

/// The play mode that the player chose last.
class ModeVariable : public Variable<Mode> {
 private:
  ENGINE_TYPE(ModeVariable, Variable<Mode>);
};

}  // namespace qz
