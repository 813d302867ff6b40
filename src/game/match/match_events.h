#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

class PvPMatch;
class PlayerInfo;
class PlayerInfoVariable;
class QZPvPArenaSO;
class QZPvPStageSpawner;
class QZRobot;
class QZChassis;
class Competitor;
class KillAndDeathTracker;

/// The course of a match.
QZ_EVENT_CODES(QZPvPEventCode,
    (OnMatchPrepared, std::shared_ptr<PvPMatch>),
    (OnMatchStarted, std::shared_ptr<PvPMatch>),
    (OnMatchCompleted, std::shared_ptr<PvPMatch>),
    (OnRoundCompleted, std::shared_ptr<PvPMatch>),
    (OnFinalRoundCompleted, std::shared_ptr<PvPMatch>),
    (OnOpponentFounded, Ref<QZPvPArenaSO>, Ref<PlayerInfoVariable>),  // the opponent's seat
    (OnBoosterUsed),
    (OnEnterArena),
    (OnShowArenaChoosingUI),
    (OnHideArenaChoosingUI),
    (OnShowArenaInfoUI),
    (OnHideArenaInfoUI),
    (OnLeaveInMiddleOfMatch, std::shared_ptr<PvPMatch>, std::shared_ptr<PlayerInfo>),  // the opponent's
    (OnNewArenaUnlocked, Ref<QZPvPArenaSO>),  // the new highest, or empty
    (OnAnyPlayerDied, Ref<QZRobot>),
    (OnCountToFightSFX),
    (OnShakeCamera, Ref<QZChassis>, Ref<QZChassis>, float),  // the slots of the OnRobotReceiveForce that shook it
    (OnCompleteCamRotation),
    (OnStartSearchingArena, Ref<QZPvPStageSpawner>),
    (OnEndSearchingArena),
    (OnSwitchFromReadyCamToFightCam),
    (OnShowGameOverUI, std::shared_ptr<PvPMatch>),
    (OnResetBots),
    (OnStartSearchingOpponent));

/// The fight itself, from the end of the countdown.
QZ_EVENT_CODES(QZLevelEventCode,
    (OnLevelStart),
    (OnLevelEnded, std::vector<Ref<Competitor>>, int));  // [winners, survivor count]

/// Raised at every death.
QZ_EVENT_CODES(KillingSystemEvent,
    (OnKillDeathInfosUpdated, Ref<KillAndDeathTracker>, Ref<QZRobot>, Ref<QZRobot>));  // [tracker, killer, victim]

/// What the pilots' room hears of a match.
QZ_EVENT_CODES(CharacterRoomEvent,
    (OnStartMatch),
    (OnEndPreviewEndRound),
    (OnBuildRobotCharacterSinglePVP, Ref<PlayerInfoVariable>),  // the opponent's
    (OnBuildRobotCharacterBossPVP, std::shared_ptr<PlayerInfo>),  // the boss's
    (OnBuildRobotCharacterBattlePVP, std::vector<EventParams>));  // the OnOpponentFounded slots, in order of arrival

/// The player changed the match camera.
QZ_EVENT_CODES(CameraViewEvent,
    (Switch, int));  // [view: 0 third person, 1 top-down, 2 first person]

}  // namespace qz
