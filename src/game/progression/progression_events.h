#pragma once

#include "engine/core/objects/event.h"
#include "game/foundation/events/event_payload.h"

namespace qz {

/// The trophy road screen.
QZ_EVENT_CODES(TrophyRoadEventCode,
    (OnTrophyRoadOpened),  // opens the screen
    (OnTrophyRoadClosed));  // closes it

/// Moments on the trophy road.
QZ_EVENT_CODES(QZTrophyRoadEventCode, (NewArenaUnlock), (DisableBlockTrophyRoad), (OnClaimReward));

/// The steps of the new-arena celebration.
QZ_EVENT_CODES(ArenaUnlockEvent,
    (StartUnlockNewArena, Box, Box),  // [the arena's pattern sprite, the arena]
    (OpenArenaUnlock),
    (CloseArenaUnlock),
    (ShowTextAnimation),
    (ShowParttern),
    (HideParttern),
    (StartBadgeAnimation),
    (EndUnBadgeAnimation),
    (ShowLightEffect));

/// The simulated leaderboard.
QZ_EVENT_CODES(LeaderboardEventCode,
    (OnTopMilestoneRankPassed, int));  // [N]: the player entered the top N

/// What the avatar and frame managers name for the items they put on: [manager, item].
QZ_EVENT_CODES(AvatarEventCode,
    (OnAvatarUsed, Ref<Object>, Ref<Object>),
    (OnAvatarFrameUsed, Ref<Object>, Ref<Object>));

/// The win-streak popup.
QZ_EVENT_CODES(WinStreakPopup,
    (Show, Omittable<std::string>),  // [operation, such as "Manually"]
    (Hide, Omittable<std::string>),
    (CheckGameOver, bool),  // [the player won]
    (OnAfterLoseItAnimation),
    (OnLoadWinStreak));

/// Static events of the home screen's progression widgets, for listeners that do not include those widgets.
Event<>& TrophyRoadButtonSetupCompleted();  // the trophy road button has finished its set-up on a loaded home screen
Event<>& WinStreakNormalRewardClaimed();    // a cell of the win streak's normal row was claimed

}  // namespace qz
