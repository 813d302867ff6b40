#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// How often a mission is replaced.
ENGINE_ENUM(MissionScope, Daily, Weekly, Season);

/// Selects a mission's target amount and reward.
ENGINE_ENUM(MissionDifficulty, Easy, Medium, Hard, VeryHard);

/// The kinds of goal; each has a progress tracker of its own.
ENGINE_ENUM(MissionTargetType,
    MatchWins_Count_Any,
    MatchWins_Count_Duel,
    Battle_Top_1,
    WeaponMastery_Count_Equip,
    WeaponMastery_Count_Win,
    WeaponMastery_Count_Kill,
    MatchPlay_Count_Any,
    MatchPlay_Count_Duel,
    MatchPlay_Count_BattleRoyale,
    KillMaster_Count_Any,
    KillMaster_Count_DoubleKill,
    KillMaster_Count_TripleKill,
    KillMaster_Count_UltraKill,
    KillMaster_Count_RampageKill,
    EarnCurrency_Count_Trophies,
    EarnCurrency_Count_Coins,
    EarnCurrency_Count_Gems,
    StreakMastery_Reach_Streak,
    BossDefeats_Count,
    BossDefeats_Specific,
    OpenBoxes_CountAny,
    CardCollection_Any,
    CardCollection_Specific,
    ArenaUnlocks_Specific,
    BossClaim_Count,
    BossClaim_Specific,
    SpendCurrency_Count_Coins,
    SpendCurrency_Count_Gems,
    CardUpgrades_UptoLevel_Specific,
    PowerupsCollection_Count_Any,
    OfferClaims_Count_HotOffers,
    Purchases_Count_Any,
    WatchRVs_Count_Any);

}  // namespace qz
