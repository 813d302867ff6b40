#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

class QZChassisSO;
class PvPArenaSO;
class BossMapSO;
class BossChapterSO;

/// The boss map and the claiming of a boss's robot.
QZ_EVENT_CODES(BossFightEventCode,
    (OnBossMapOpened, Omittable<bool>, Omittable<bool>),  // no parameters, or [true, a boss was claimed] after a match
    (OnBossMapClosed),
    (OnUnlockBoss, Omittable<bool>),  // [true] from the garage; no parameters after a won match
    (OnDisableUnlockBoss),
    (OnClaimBossComplete),
    (OnSelectBossLockInventory, Ref<QZChassisSO>),  // the unclaimed boss
    (OnClaimReward));

/// Boss fights, for analytics.
QZ_EVENT_CODES(BossEventCode,
    (StartBossFight, Ref<BossMapSO>),
    (CompleteBossFight, Ref<BossMapSO>),
    (FailBossFight, Ref<BossMapSO>),
    (BossFightStreak, Ref<BossChapterSO>));

/// The screen on which a battle's arena is chosen.
QZ_EVENT_CODES(BattleBetEventCode,
    (OnBattleBetOpened),
    (OnBattleBetClosed),
    (OnEnterBattle, Ref<PvPArenaSO>));  // after the entry is paid

/// Opens the out-of-energy popup.
QZ_EVENT_CODES(WarningOutOfEnergyState, (Open), (OpenAutoCharge));

}  // namespace qz
