#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

class QZPartSO;
class QZChassisSO;
class GearButton;
class GearTabButton;
class EquipGearButton;
class GarageCellUI;
enum class QZPartSlot : int;
enum class QZPartType : int;

/// How the pieces of the build screen work together.
QZ_EVENT_CODES(CharacterUIEventCode,
    (OnTabButtonChange, Ref<GearTabButton>),
    (OnGearButtonClick, Ref<QZPartSO>, QZPartSlot, bool),  // [part, slot, true]
    (OnChassisButtonClick, Ref<QZPartSO>),  // before OnGearButtonClick
    // [part, slot, button, disabled, same slot, more than one slot, slot index, the first and second slots' buttons]
    (OnGearCardInfoPopUpShow, Ref<QZPartSO>, QZPartSlot, Ref<GearButton>, bool, bool, bool, int, Ref<EquipGearButton>,
     Ref<EquipGearButton>),
    (OnGearCardUpgrade),
    (OnGearCardEquip, Ref<QZPartSO>, QZPartSlot),
    (OnGearCardUnEquip, Ref<QZPartSO>),
    (OnSendBotInfo, float, float, float, float, float),  // [health, attack, power of the parts and the chassis, score]
    (OnClosePopUp, Ref<QZPartSO>),
    (OnSwapPart),
    (OnShowPopup),
    (PureOnClosePopup),
    (OnShowPowerInfo),
    (OnHidePowerInfo),
    (SendWarning),
    (OnEquipEnoughPower),
    (OnEquipNotEnoughPower),
    (OnTabSpecial, bool),  // [special]
    (OnEquipedSpecial, Ref<QZChassisSO>),
    (OnEquipedNotSpecial),
    (OnSelectSpecial, Ref<QZChassisSO>),
    (OnSelectTabSpecial),
    (OnResetSelect),
    (OnIndexTab, int),  // [sibling index of the selected tab]
    (OnManuallyClickTab),
    (OnLockCharacterUIButton),
    (OnUnLockCharacterUIButton),
    (OnCompleteClaimPartRV),
    (OnClickGearSlot),
    (OnAutoOpenGearinfo),
    (OnClickTabButtonUI, QZPartType),  // the new tab's, before the change
    (ClickGearButtonViaCode, Ref<QZPartSO>, bool));  // [part, show its info]

/// The screen of garage rooms.
QZ_EVENT_CODES(GarageEvent,
    (Show),
    (Hide),
    (PreviewGarage, Ref<GarageCellUI>, bool));  // [cell, force]

/// How a garage room is bought. The last two are also raised as codes.
QZ_EVENT_CODES(BuyType, (Coin), (Gem), (Ads), (Transformer_King));

/// The preview of a transforming body.
QZ_EVENT_CODES(TransformerPreviewEvent, (OnPreviewShowed), (OnPreviewHiden));

/// Which way the arrows beside the build screen's robot ask it to turn.
QZ_EVENT_CODES(ArrowRotate, (Left), (Right), (Stop));

/// The pilot screen.
QZ_EVENT_CODES(CharacterUIEvent, (None), (Show), (Hide));

}  // namespace qz
