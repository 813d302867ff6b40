#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The course of a match. Members without a note carry no parameters.
ENGINE_ENUM(QZPvPEventCode,
    OnMatchPrepared,          // [match]
    OnMatchStarted,           // [match]
    OnMatchCompleted,         // [match]
    OnRoundCompleted,         // [match]
    OnFinalRoundCompleted,    // [match]
    OnOpponentFounded,        // [arena, the opponent's PlayerInfoVariable]
    OnBoosterUsed,
    OnEnterArena,
    OnShowArenaChoosingUI,
    OnHideArenaChoosingUI,
    OnShowArenaInfoUI,
    OnHideArenaInfoUI,
    OnLeaveInMiddleOfMatch,   // [match, the opponent's PlayerInfo]
    OnNewArenaUnlocked,       // [new highest QZPvPArenaSO or empty]
    OnAnyPlayerDied,          // [QZRobot]
    OnCountToFightSFX,
    OnShakeCamera,            // the parameters of the impact that shook it
    OnCompleteCamRotation,
    OnStartSearchingArena,    // [stage spawner]
    OnEndSearchingArena,
    OnSwitchFromReadyCamToFightCam,
    OnShowGameOverUI,         // [match]
    OnResetBots,
    OnStartSearchingOpponent);

/// The fight itself, from the end of the countdown.
ENGINE_ENUM(QZLevelEventCode,
    OnLevelStart,   // no parameters
    OnLevelEnded);  // [winners: list of Competitor, survivor count int]

/// Raised at every death.
ENGINE_ENUM(KillingSystemEvent,
    OnKillDeathInfosUpdated);  // [KillAndDeathTracker, killer QZRobot or empty, victim QZRobot]

/// What the pilots' room hears of a match.
ENGINE_ENUM(CharacterRoomEvent,
    OnStartMatch,
    OnEndPreviewEndRound,
    OnBuildRobotCharacterSinglePVP,   // [the opponent's PlayerInfoVariable]
    OnBuildRobotCharacterBossPVP,     // [the boss's PlayerInfo]
    OnBuildRobotCharacterBattlePVP);  // [list of the OnOpponentFounded parameters, in order of arrival]

/// The player changed the match camera.
ENGINE_ENUM(CameraViewEvent,
    Switch);  // [view int: 0 third person, 1 top-down, 2 first person]

}  // namespace qz
