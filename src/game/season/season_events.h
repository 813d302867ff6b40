#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

/// The season and its screens.
QZ_EVENT_CODES(SeasonPassEventCode,
    (OnPurchaseSeasonPass),
    (ShowSeasonPassPopup, bool),  // [early-access variant]
    (HideSeasonPassPopup),
    (ShowSeasonUnlockScreen),
    (UpdateSeasonUI),
    (ShowStartSeasonPopup),
    (OnUpdateNewDailyMissions),
    (OnUpdateNewWeeklyMissions),
    (OnUpdateNewHalfSeasonMissions),
    (ShowEndSeasonPopup),
    (HideEndSeasonPopup),
    (HideStartSeasonPopup),
    (ResetSeasonUI),
    (OnSetNewSeasonFirstDay));

}  // namespace qz
