#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The badge on something that the player has not looked at.
ENGINE_ENUM(UnreadType, None, New, Dot);

/// The places that can carry such a badge.
ENGINE_ENUM(UnreadLocation,
    ArenaOffers,
    LinkRewards,
    FullSkins,
    DailyDeals,
    GachaBoxes,
    StarterPack,
    HotOffers,
    CoinsPacks,
    GemPacks,
    RVTickets,
    SeasonCompletedMissions,
    SeasonUnlockedMilestones,
    RemoveAds);

}  // namespace qz
