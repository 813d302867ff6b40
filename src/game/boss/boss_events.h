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

/// Opens the out-of-energy popup: [chassis], or [chassis, gear cards, ad location] to recharge at once.
QZ_EVENT_CODES(WarningOutOfEnergyState, (Open, Ref<QZChassisSO>), (OpenAutoCharge, Ref<QZChassisSO>, Box, Box));

/// The texts and buttons of the out-of-energy popup.
ENGINE_ENUM(DescriptionEnergyPopup, OutOfEnergyText, RobotIsChargingText, RobotIsFullyChargedText);
ENGINE_ENUM(ButtonEnergyPopup, ChangeBot, Revive, Ready);

}  // namespace qz
