#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The tabs of the dock.
ENGINE_ENUM(ButtonType,
    LeaderBoard,
    Shop,
    Main,         // the home tab
    Character,    // the build screen
    BattlePass);  // the season pass

}  // namespace qz
