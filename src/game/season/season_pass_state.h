#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Where the player stands in the cycle of seasons.
ENGINE_ENUM(SeasonPassState,
    None,            // the feature is not open yet
    PreludeSeason,   // prelude missions are running
    InSeason,        // a season runs; missions refresh
    PreSeason,       // the last two days of a month
    EndSeason,       // the end screen waits for the player
    StartSeason);  // the start popup waits to be shown

}  // namespace qz
