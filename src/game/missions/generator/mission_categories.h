#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The upper level of the generator's category tree.
ENGINE_ENUM(MissionMainCategory, Main, Secondary, Side);

/// The lower level: each kind of mission belongs to one.
ENGINE_ENUM(MissionSubCategory,
    MatchWins,
    BattleTop,
    WeaponMastery,
    MatchPlay,
    KillMaster,
    EarnCurrency,
    StreakMastery,
    BossDefeats,
    OpenBoxes,
    CardCollection,
    ArenaUnlocks,
    BossClaim,
    SpendCurrency,
    CardUpgrades,
    PowerupsCollection,
    OfferClaims,
    Purchases,
    WatchRVs);

}  // namespace qz
