#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The play modes.
ENGINE_ENUM(Mode,
    Normal,   // a duel
    Battle,   // two teams
    Boss);  // a boss fight

}  // namespace qz
