#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

/// Steps of the main scene's tutorial. A step raised with an object lifts it above the blocker; raised with no
/// parameters it clears the blocker again.
QZ_EVENT_CODES(FTUEEventCode,
    (OnWaitBodyTabFTUE),
    (OnFinishEquipFTUE),
    (OnClickMoreButton),
    (OnFinishUpgradeFTUE),
    (OnBossModeFTUE, Omittable<Ref<SceneObject>>),  // [boss button]
    (OnRoyalModeFTUE, Omittable<Ref<SceneObject>>),  // [battle button]
    (OnBuildTabFTUE, Omittable<Ref<SceneObject>>),  // [tab button]
    (OnWaitEquipUpperFTUE, Omittable<Ref<SceneObject>>),  // [sub-tab]
    (OnEquipUpperFTUE, Omittable<Ref<SceneObject>>),  // [gear card]
    (OnEquipFTUE),
    (OnShowEnergyFTUE, int),  // [lesson int: 0 or 1]
    (OnFinishShowEnergyFTUE),
    (OnUpgradeFTUE),
    (OnPlayBossMode),
    (OnRoyalModeSelectArena),
    (OnRoyalModeHighlinetArena, Omittable<Ref<SceneObject>>),  // [arena page]
    (OnDuelModeFTUE, Omittable<Ref<SceneObject>>),  // [duel button]
    (OnOpenBoxSlotFTUE, Omittable<Ref<SceneObject>>),  // [box slot]
    (OnClickStartUnlockBoxSlotFTUE, Omittable<Ref<SceneObject>>),  // [start-unlock button]
    (OnClickOpenBoxSlotFTUE, Omittable<Ref<SceneObject>>),  // [box slot]
    (OnChoosenModeButton, Omittable<Ref<SceneObject>>),  // [object]
    (OnPlayBattleButton, Omittable<Ref<SceneObject>>),  // [play button]
    (OnClickBoxTheFisrtTime, Omittable<Ref<SceneObject>>),  // [box slot]
    (OnClickStartUnlockBoxTheFirstTime, Omittable<Ref<SceneObject>>),  // [start-unlock button]
    (OnClickOpenBoxTheFirstTime, Omittable<Ref<SceneObject>>),  // [box slot]
    (OnSkinUI_FTUE, Omittable<Ref<SceneObject>>),  // [skin lock]
    (OnPreludeSeasonUnlocked_FTUE, Omittable<Ref<SceneObject>>),  // [season tab button]
    // [Main dock button, first mission cell]
    (OnPreludeDoMission_FTUE, Omittable<Ref<SceneObject>>, Omittable<Ref<SceneObject>>),
    (OnEquipUpperFTUECompleted));

/// Hint bubbles: [true] shows one, no parameters hide it.
QZ_EVENT_CODES(FTUEBubbleText,
    (SelectGameMode, Omittable<bool>),
    (ANewGameModeIsAvailable, Omittable<bool>),
    (GreatJobNowGetYourReward, Omittable<bool>),
    (TapToOpenBoxSlot, Omittable<bool>));

/// Asks the tutorial for its blocker.
QZ_EVENT_CODES(BlockBackGround,
    (Lock),  // a bare blocker
    (LockDarkHasObject, Omittable<Ref<SceneObject>>),  // lifts it above a dark blocker; no parameters clear
    (LockWhiteHasObject, Omittable<Ref<SceneObject>>));  // lifts it above an invisible blocker; no parameters clear

/// The tutorial's blocker went up or was cleared.
QZ_EVENT_CODES(StateBlockBackGroundFTUE, (Start), (End));

/// The build screen's tutorial.
QZ_EVENT_CODES(HandleFTUECharacterUIEvent,
    (ScrollToElement, Ref<SceneObject>));  // the element's

/// The hint bubble that goes with BCFTUEBlockAction::Block.
ENGINE_ENUM(BCFTUEBubbleText, None, StartFirstMatch, OpenBuild, Start2ndMatch, NewWeapon);

/// The blocker of the shooter mode's tutorial.
QZ_EVENT_CODES(BCFTUEBlockAction,
    (Block, Ref<SceneObject>, BCFTUEBubbleText),  // [object to lift, bubble]
    (Unblock, Ref<SceneObject>));  // [the lifted object]

}  // namespace qz
