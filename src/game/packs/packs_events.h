#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The opening of packs.
ENGINE_ENUM(UnpackEventCode,
    OnUnpackStart,        // [cards or empty, packs or empty, offer packs or empty, optional bool: offer a bonus card]
    OnUnpackDone,         // the whole opening has ended
    OnOpenSubPackStart);  // the next pack of the opening begins

/// The box slots. A source is "BoxPopup" or "GameOverUI".
ENGINE_ENUM(GachaPackDockEventCode,
    OnAddPackToDock = 1,      // a pack took a free slot
    OnGachaPackDockUpdated,   // the slots changed
    OnShowReplaceUI = 4,      // [pack]
    OnOpenPackNow,            // no parameters
    OnOpenNowByGem,           // [source text]
    OnOpenNowByRV,            // [source text]
    OnOpenByProgression);  // a slot was opened by progress

}  // namespace qz
