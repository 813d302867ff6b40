#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// How the pieces of the build screen work together. Members without a note carry no parameters.
ENGINE_ENUM(CharacterUIEventCode,
    OnTabButtonChange,         // [GearTabButton]
    OnGearButtonClick,         // [part, QZPartSlot, true]
    OnChassisButtonClick,      // [part], before OnGearButtonClick
    // [part, slot, GearButton, isDisable, isSameSlot, isMoreThanOneSlot, slot index int, first slot's equip button,
    // second slot's equip button]
    OnGearCardInfoPopUpShow,
    OnGearCardUpgrade,
    OnGearCardEquip,           // [part, QZPartSlot]
    OnGearCardUnEquip,         // [part]
    OnSendBotInfo,             // [health, attack, power of the parts, power of the chassis, stats score]
    OnClosePopUp,              // [part]
    OnSwapPart,
    OnShowPopup,
    PureOnClosePopup,
    OnShowPowerInfo,
    OnHidePowerInfo,
    SendWarning,
    OnEquipEnoughPower,
    OnEquipNotEnoughPower,
    OnTabSpecial,              // [isSpecial bool]
    OnEquipedSpecial,          // [chassis]
    OnEquipedNotSpecial,
    OnSelectSpecial,           // [chassis]
    OnSelectTabSpecial,
    OnResetSelect,
    OnIndexTab,                // [sibling index of the selected tab int]
    OnManuallyClickTab,
    OnLockCharacterUIButton,
    OnUnLockCharacterUIButton,
    OnCompleteClaimPartRV,
    OnClickGearSlot,
    OnAutoOpenGearinfo,
    OnClickTabButtonUI,        // [QZPartType of the new tab], before the change
    ClickGearButtonViaCode);  // [part, showInfo bool]

/// The screen of garage rooms.
ENGINE_ENUM(GarageEvent,
    Show,
    Hide,
    PreviewGarage);  // [GarageCellUI, force bool]

/// How a garage room is bought. The last two are also raised as codes, without parameters.
ENGINE_ENUM(BuyType, Coin, Gem, Ads, Transformer_King);

/// The preview of a transforming body. No parameters.
ENGINE_ENUM(TransformerPreviewEvent, OnPreviewShowed, OnPreviewHiden);

/// The pilot screen. No parameters.
ENGINE_ENUM(CharacterUIEvent, None, Show, Hide);

}  // namespace qz
