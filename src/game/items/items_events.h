#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Raised by every item manager, before the manager's own code.
ENGINE_ENUM(ItemManagementEventCode,
    OnItemUsed,       // [manager, item]
    OnItemSelected,   // [manager, item, previously selected item or empty]
    OnItemUnlocked);  // [manager, item]

/// The codes that the part managers' assets name for their item events.
ENGINE_ENUM(PartManagementEventCode,
    OnPartUsed,              // [manager, part]
    OnPartSelected,          // [manager, part, previously selected part or empty]
    OnPartUnlocked,          // [manager, part]
    OnPartCardChanged,       // [manager, part, new card count int, change int]
    OnPartUpgraded,          // [manager, part, new level int]
    OnPartNewStateChanged,   // [manager, part, ...]
    OnSkinChanged,           // [manager, part, skin]
    OnSkinPreviewed = 8);  // [manager, part, skin], for a skin that is still locked

/// Codes that belong to no single screen.
ENGINE_ENUM(QZGeneralEventCode,
    OnAnyStatChanged = 9);  // the player's robot stats need recomputing

}  // namespace qz
