#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The currencies.
ENGINE_ENUM(CurrencyType,
    Standard,      // coins
    Premium,       // gems
    Medal,         // won in matches; climbs the trophy road
    RVTicket,      // stands in for watching a rewarded video
    Crown,         // league points
    SeasonToken,   // season pass points
    EventTicket,   // entry to events
    SkillCard);  // cards of the active skills

}  // namespace qz
