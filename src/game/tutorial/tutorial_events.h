#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Steps of the main scene's tutorial. A step raised with an object lifts it above the blocker; raised with no
/// parameters it clears the blocker again.
ENGINE_ENUM(FTUEEventCode,
    OnWaitBodyTabFTUE,
    OnFinishEquipFTUE,
    OnClickMoreButton,
    OnFinishUpgradeFTUE,
    OnBossModeFTUE,                      // [boss button]
    OnRoyalModeFTUE,                     // [battle button]
    OnBuildTabFTUE,                      // [tab button]
    OnWaitEquipUpperFTUE,                // [sub-tab]
    OnEquipUpperFTUE,                    // [gear card]
    OnEquipFTUE,
    OnShowEnergyFTUE,                    // [lesson int: 0 or 1]
    OnFinishShowEnergyFTUE,
    OnUpgradeFTUE,
    OnPlayBossMode,
    OnRoyalModeSelectArena,
    OnRoyalModeHighlinetArena,           // [arena page]
    OnDuelModeFTUE,                      // [duel button]
    OnOpenBoxSlotFTUE,                   // [box slot]
    OnClickStartUnlockBoxSlotFTUE,       // [start-unlock button]
    OnClickOpenBoxSlotFTUE,              // [box slot]
    OnChoosenModeButton,                 // [object]
    OnPlayBattleButton,                  // [play button]
    OnClickBoxTheFisrtTime,              // [box slot]
    OnClickStartUnlockBoxTheFirstTime,   // [start-unlock button]
    OnClickOpenBoxTheFirstTime,          // [box slot]
    OnSkinUI_FTUE,                       // [skin lock]
    OnPreludeSeasonUnlocked_FTUE,        // [season tab button]
    OnPreludeDoMission_FTUE,             // [Main dock button, first mission cell]
    OnEquipUpperFTUECompleted);

/// Hint bubbles: [true] shows one, no parameters hide it.
ENGINE_ENUM(FTUEBubbleText, SelectGameMode, ANewGameModeIsAvailable, GreatJobNowGetYourReward, TapToOpenBoxSlot);

/// Asks the tutorial for its blocker.
ENGINE_ENUM(BlockBackGround,
    Lock,                 // a bare blocker
    LockDarkHasObject,    // [object] lifts it above a dark blocker; no parameters clear
    LockWhiteHasObject);  // [object] lifts it above an invisible blocker; no parameters clear

/// The tutorial's blocker went up or was cleared. No parameters.
ENGINE_ENUM(StateBlockBackGroundFTUE, Start, End);

/// The build screen's tutorial.
ENGINE_ENUM(HandleFTUECharacterUIEvent,
    ScrollToElement);  // [the element's scene object]

/// The blocker of the shooter mode's tutorial.
ENGINE_ENUM(BCFTUEBlockAction,
    Block,     // [object to lift, BCFTUEBubbleText]
    Unblock);  // [the lifted object]

/// The hint bubble that goes with BCFTUEBlockAction::Block.
ENGINE_ENUM(BCFTUEBubbleText, None, StartFirstMatch, OpenBuild, Start2ndMatch, NewWeapon);

}  // namespace qz
