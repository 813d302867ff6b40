#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The boss map and the claiming of a boss's robot.
ENGINE_ENUM(BossFightEventCode,
    OnBossMapOpened,             // no parameters, or [true, a boss was claimed bool] when it reopens after a match
    OnBossMapClosed,
    OnUnlockBoss,                // [true] from the garage; no parameters after a won match
    OnDisableUnlockBoss,
    OnClaimBossComplete,
    OnSelectBossLockInventory,   // [the unclaimed QZChassisSO]
    OnClaimReward);

/// Boss fights, for analytics.
ENGINE_ENUM(BossEventCode,
    StartBossFight,      // [BossMapSO]
    CompleteBossFight,   // [BossMapSO]
    FailBossFight,       // [BossMapSO]
    BossFightStreak);  // [BossChapterSO]

/// The screen on which a battle's arena is chosen.
ENGINE_ENUM(BattleBetEventCode,
    OnBattleBetOpened,
    OnBattleBetClosed,
    OnEnterBattle);  // [QZPvPArenaSO], after the entry is paid

/// Opens the out-of-energy popup.
ENGINE_ENUM(WarningOutOfEnergyState, Open, OpenAutoCharge);

}  // namespace qz
