#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The scenes that are loaded by name; a member's name is its scene's name.
ENGINE_ENUM(SceneName,
    InitializationScene,   // the splash, which decides where the game starts
    MainScene,             // garage, shop and mode selection
    PvP,                   // a match, opened over the main scene
    FTUE_Fighting,         // first-fight tutorial
    FTUE_LootBox,          // loot-box tutorial
    PvP_BossFight,         // a boss match, opened over the main scene
    FTUE_Brindlecove);  // first-fight tutorial of the shooter mode

}  // namespace qz
