#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The trophy road screen. No parameters.
ENGINE_ENUM(TrophyRoadEventCode,
    OnTrophyRoadOpened,   // opens the screen
    OnTrophyRoadClosed);  // closes it

/// Moments on the trophy road. No parameters.
ENGINE_ENUM(QZTrophyRoadEventCode, NewArenaUnlock, DisableBlockTrophyRoad, OnClaimReward);

/// The steps of the new-arena celebration.
ENGINE_ENUM(ArenaUnlockEvent,
    StartUnlockNewArena,   // [the arena's pattern sprite, TrophyRoadSO::ArenaSection]
    OpenArenaUnlock,
    CloseArenaUnlock,
    ShowTextAnimation,
    ShowParttern,
    HideParttern,
    StartBadgeAnimation,
    EndUnBadgeAnimation,
    ShowLightEffect);

/// The simulated leaderboard.
ENGINE_ENUM(LeaderboardEventCode,
    OnTopMilestoneRankPassed);  // [N int]: the player entered the top N

/// What the avatar and frame managers name for the items they put on: [manager, item].
ENGINE_ENUM(AvatarEventCode, OnAvatarUsed, OnAvatarFrameUsed);

/// The win-streak popup.
ENGINE_ENUM(WinStreakPopup,
    Show,            // [optional operation text, such as "Manually"]
    Hide,            // [optional operation text]
    CheckGameOver,   // [the player won bool]
    OnAfterLoseItAnimation,
    OnLoadWinStreak);

}  // namespace qz
