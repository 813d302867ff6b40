#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The season and its screens. Members without a note carry no parameters.
ENGINE_ENUM(SeasonPassEventCode,
    OnPurchaseSeasonPass,
    ShowSeasonPassPopup,   // [early-access variant bool]
    HideSeasonPassPopup,
    ShowSeasonUnlockScreen,
    UpdateSeasonUI,
    ShowStartSeasonPopup,
    OnUpdateNewDailyMissions,
    OnUpdateNewWeeklyMissions,
    OnUpdateNewHalfSeasonMissions,
    ShowEndSeasonPopup,
    HideEndSeasonPopup,
    HideStartSeasonPopup,
    ResetSeasonUI,
    OnSetNewSeasonFirstDay);

}  // namespace qz
