/*
 * Runs the interactive half of a gear card: opening and closing it, setting its equip, info and
 * claim buttons to match the part's state, and reacting to game events. Select() is the centre: it
 * passes the tutorial and unlock gates, opens the card, announces the choice, then labels the
 * buttons. OnEquipEvent() runs it again to refresh an open card, and DeSelect() folds the card up.
 * Cards share state through CurrentGearHolder, the config's chassis variables and the events they
 * raise, so the order of steps matters to listeners as well as to the card itself.
 */
#include "game/garage/cards/gear_button.h"

#include <fmt/format.h>

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/boss_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/localization_helper.h"
#include "game/framework/localization_term.h"
#include "game/garage/cards/gear_button_config_so.h"
#include "game/garage/cards/gear_card_progress.h"
#include "game/garage/garage_events.h"
#include "game/garage/gear_list/current_gear_holder.h"
#include "game/garage/gear_list/gear_list_selection.h"
#include "game/garage/gear_saver.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/items/item_variables.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/shop/offers/ultimate/qz_ultimate_pack_popup.h"
#include "game/tutorial/main_screen/handle_ftue_character_ui.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
#include "game/tutorial/tutorial_events.h"

namespace qz {

// Selecting.

// Greyed by material, never faded: the buttons stand over the card's foot, which would show through.
void GearButton::SetInteractable(const Ref<Button>& button, bool interactable, bool grey) {
  // Callers pass button fields unchecked, so a card without a second equip button ends here.
  if (!button) return;
  button->SetInteractable(interactable);
  if (const auto group = button->object()->Get<UiGroup>()) group->SetAlpha(1.f);
  // A call with `grey` false clears the material, which is how a button greyed for one state gets
  // its normal look back on the next selection.
  if (const Ref<Graphic> face = button->target())
    face->SetMaterial(grey && configSO ? configSO->grayScaleMat : nullptr);
}

// Slides the button row and resizes the card together, to targets that depend on whether one or
// two equip buttons will show. Only the y of the configured position is used; x always goes to 0.
void GearButton::ShowButtons(bool twoSlots) {
  if (!configSO) return;
  const float duration = configSO->amimationDuration;
  if (infoButtonRect) {
    // A running tween is stopped first, or a card reopened while still closing would have two
    // tweens writing the same position.
    tween::Kill(infoButtonRect->object());
    const Vec2 at = twoSlots ? configSO->buttonsSelectedPosition_2Slot : configSO->buttonsSelectedPosition_1Slot;
    tween::MoveAnchored(infoButtonRect, Vec2(0, at.y), duration);
  }
  if (mainCardRect) {
    tween::Kill(mainCardRect->object());
    const Vec2 size = twoSlots ? configSO->cardSelectedSizeDelta_2Slot : configSO->cardSelectedSizeDelta_1Slot;
    // The size tween is registered on the card rect's object, the same object Kill() is given
    // above. The lambdas hold their own reference to the rect instead of capturing the card.
    tween::To(
        mainCardRect->object(), [rect = mainCardRect] { return rect->sizeDelta(); },
        [rect = mainCardRect](Vec2 s) { rect->SetSizeDelta(s); }, size, duration);
  }
}

// Opens the card, or closes it when it is already open. The gates come first and return without
// changing the card's state, so a refused tap leaves it as it was.
void GearButton::Select() {
  if (!partSO || !configSO) return;
  // Until the equip step is done, chassis cards don't respond. Until the upgrade step is done, the
  // next gate lets through only the part type that step is about.
  if (!IsDone(configSO->equipFTUE) && partSO->PartType() == QZPartType::Body) return;
  if (!IsDone(configSO->upgradeFTUE) && partSO->PartType() != HandleFTUECharacterUI::partType_Equip_1()) return;
  if (!partSO->IsUnlocked()) {
    // A locked transforming robot is sold with the ultimate pack: its offer is asked to show for it.
    if (partSO->isTransformBot)
      if (const auto popup = QZUltimatePackPopup::Instance()) popup->TryShowIfCan(partSO->transformBotID);
    return;
  }
  // A second tap on an open card closes it. Code that wants a refresh must therefore clear
  // isSelected before calling, as OnEquipEvent() does.
  if (isSelected) {
    isSelected = false;
    return DeSelect();
  }
  // The lesson moves its pointing hand from the card to the upgrade button and blocks both equip
  // buttons.
  if (InUpgradeLesson()) {
    SetActive(m_FTUECardHand, false);
    SetActive(m_FTUEUpgradeHand, true);
    for (const auto& equip : {equipGearButtonSlot_1, equipGearButtonSlot_2})
      if (equip && equip->EquipButton()) equip->EquipButton()->SetInteractable(false);
    if (!partSO->IsUpgradable()) TopUpUpgradeLesson(*partSO);
  }
  if (InNewWeaponLesson()) {
    SetActive(m_FTUECardHand, false);
    SetActive(m_FTUENewWeaponEquipHand, true);
    if (upgradeBtn) upgradeBtn->SetInteractable(false);
    if (equipGearButtonSlot_1 && equipGearButtonSlot_1->EquipButton())
      equipGearButtonSlot_1->EquipButton()->SetInteractable(true);
    if (equipGearButtonSlot_2 && equipGearButtonSlot_2->EquipButton())
      equipGearButtonSlot_2->EquipButton()->SetInteractable(false);
  }
  isSelected = true;
  const auto chassis = partSO.As<QZChassisSO>();
  // A chassis doesn't go into a slot of another chassis, so it gets a single equip button and no
  // slot count.
  if (chassis) {
    if (configSO->currentChassisSelected) configSO->currentChassisSelected->SetValue(partSO);
    ShowButtons(false);
    SetActive(upgradeBtn, true);
    SetActive(equipBtn, true);
    SetActive(equipBtn_2, false);
    SetActive(swapBtn, false);
    SetInteractable(equipBtn, true, false);
    SetEquipLabel(chassis->IsSpecial ? useBoss_Text : equipSlot_Text);
  } else {
    // Counts the slots of the chassis in use that take this part type. Two wheel slots give slots
    // = 2, so both buttons show as "EQUIP 1" and "EQUIP 2"; one slot gives a single "EQUIP". With
    // no chassis in use the count stays 0 and the part is treated as having no slot.
    int slots = 0;
    if (const auto inUse = ChassisInUse())
      for (const BotPartSlot& slot : inUse->slots)
        if (slot.PartType() == partSO->PartType()) ++slots;
    isNotSlotPart = slots == 0;
    isMoreThanOneSlot = slots > 1;
    ShowButtons(isMoreThanOneSlot);
    SetActive(upgradeBtn, true);
    SetActive(equipBtn, true);
    SetActive(equipBtn_2, isMoreThanOneSlot);
    SetActive(swapBtn, false);
    SetInteractable(equipBtn, true, false);
    SetInteractable(equipBtn_2, isMoreThanOneSlot, false);
    SetEquipLabel(isMoreThanOneSlot ? equipSlot1_Text : equipSlot_Text);
    SetEquipLabel2(equipSlot2_Text);
  }
  if (partSO->IsNew()) partSO->SetNewItem(false);
  SetActive(newIcon, false);
  using Code = CharacterUIEventCode;
  // A special chassis opens its popup and hides the power info, and an ordinary one does the
  // reverse. Other parts raise none of these events.
  if (chassis && chassis->IsSpecial) {
    GameEventHandler::Invoke(Code::OnSelectSpecial, chassis);
    GameEventHandler::Invoke(Code::OnShowPopup);
    GameEventHandler::Invoke(Code::OnHidePowerInfo);
  } else if (chassis) {
    GameEventHandler::Invoke(Code::PureOnClosePopup);
    GameEventHandler::Invoke(Code::OnShowPowerInfo);
  }
  // True only between the two steps: build tab done, upper part not yet equipped. The info button
  // stays locked meanwhile, so that the lesson can't be left through the popup.
  const bool upperLesson = IsDone(configSO->buildTabFTUE) && !IsDone(configSO->equipUpperFTUE);
  if (upgradeBtn) upgradeBtn->SetInteractable(IsDone(configSO->equipFTUE) && !upperLesson && !InNewWeaponLesson());
  if (const auto holder = CurrentGearHolder::Instance()) holder->swapSO = partSO;

  // The equip buttons by the part's state.
  if (!chassis && partSO->IsEquipped) {
    slotIndex = 0;
    if (const auto inUse = ChassisInUse())
      for (const BotPartSlot& slot : inUse->slots)
        if (slot.PartType() == partSO->PartType() && slot.Part() == partSO) {
          slotIndex = GearSlotHelper::GetSlotIndex(slot.PartSlotType);
          break;
        }
    // The button of the slot holding the part takes it out, and the other one moves it across.
    // With slotIndex 1 the labels read "EQUIP 1" and "UNEQUIP".
    if (isMoreThanOneSlot) {
      SetEquipLabel(slotIndex == 0 ? unEquippedSlot_Text : equipSlot1_Text);
      SetEquipLabel2(slotIndex == 1 ? unEquippedSlot_Text : equipSlot2_Text);
      SetActive(equipBtn, true);
      SetActive(equipBtn_2, true);
    } else {
      // Both labels get the same text because only the button whose number matches slotIndex is
      // shown.
      SetEquipLabel(unEquippedSlot_Text);
      SetEquipLabel2(unEquippedSlot_Text);
      SetActive(equipBtn, slotIndex == 0);
      SetActive(equipBtn_2, slotIndex == 1);
    }
    if (equipGearButtonSlot_1) equipGearButtonSlot_1->LoadSpriteButton(slotIndex == 0);
    if (equipGearButtonSlot_2) equipGearButtonSlot_2->LoadSpriteButton(slotIndex == 1);
    return;
  }
  // From here on no slot button can mean "unequip", so both lose that look if an earlier selection
  // left it on.
  for (const auto& equip : {equipGearButtonSlot_1, equipGearButtonSlot_2})
    if (equip) equip->LoadSpriteButton(false);
  // A chassis in use can't be taken out, only replaced by another, so its button is greyed.
  // ConvertTextEquiped() then changes "EQUIPPED" to "USED" for a boss chassis.
  if (chassis && partSO->IsEquipped) {
    SetEquipLabel(equippedSlot_Text);
    SetInteractable(equipBtn, false, true);
    HandleButtonWhenEquipedSpecial();
    ConvertTextEquiped(usedBoss_Text);
    return;
  }
  if (!chassis) {
    // Worked out afresh on each selection, since changing the chassis can give the part a slot or
    // take it away.
    isDisable = isNotSlotPart || isEquipBossBody();
    if (isDisable) {
      SetEquipLabel(noSlot_Text);
      SetInteractable(equipBtn, false, true);
      SetActive(equipBtn_2, false);
    }
  }
  HandleButtonWhenEquipedSpecial();
  // Must follow HandleButtonWhenEquipedSpecial(), which can set isDisable. For a chassis card
  // nothing in this method sets the flag, so the value last given to SetDisable() counts.
  if (equipBtn) equipBtn->SetInteractable(!isDisable);
  SetActive(claimRVButton, false);
  // An unclaimed boss body swaps its equip button for the claim button. This comes last so that
  // the steps above can't bring the equip button back; OnClaimBossComplete() reverses the swap.
  if (chassis && chassis->IsSpecial && !chassis->IsClaimedRV()) {
    GameEventHandler::Invoke(BossFightEventCode::OnSelectBossLockInventory, chassis);
    SetActive(equipBtn, false);
    SetActive(claimRVButton, true);
  }
}

void GearButton::DeSelect() {
  // In a lesson, closing the card sends the pointing hand back to the card itself, so the player
  // is shown to tap it again.
  if (InUpgradeLesson() || InNewWeaponLesson()) {
    SetActive(m_FTUECardHand, true);
    SetActive(m_FTUEUpgradeHand, false);
    SetActive(m_FTUENewWeaponEquipHand, false);
  }
  OnEquipAction.Clear();
  isSelected = false;
  // The listeners and the flag are reset before this check, so they are cleared even for an empty
  // or locked card. Select() never opens such a card, so there is nothing to fold up.
  if (!partSO || !partSO->IsUnlocked()) return;
  if (configSO) {
    const float duration = configSO->amimationDuration;
    if (infoButtonRect) tween::MoveAnchored(infoButtonRect, configSO->buttonsDeSelectedPosition_Default, duration);
    if (mainCardRect) {
      tween::To(
          mainCardRect->object(), [rect = mainCardRect] { return rect->sizeDelta(); },
          [rect = mainCardRect](Vec2 s) { rect->SetSizeDelta(s); }, configSO->cardDeSelectedSizeDelta_Default,
          duration);
    }
  }
  // The buttons disappear at once, while the card is still shrinking.
  for (const auto& button : {upgradeBtn, equipBtn, equipBtn_2, swapBtn, claimRVButton}) SetActive(button, false);
}

// Equipping.

void GearButton::OnEquipEvent() {
  if (!isSelected || !partSO) return;
  const auto chassis = partSO.As<QZChassisSO>();
  if (chassis) GameEventHandler::Invoke(CharacterUIEventCode::OnTabSpecial, chassis->IsSpecial);
  IsSameSlot();
  UpdateOutlineSelected();
  // Cleared so that Select() rebuilds the card. Left true, it would toggle the card shut, and
  // DeSelect() would drop the OnEquipAction listeners before they are raised below.
  isSelected = false;
  Select();
  GameEventHandler::Invoke(CharacterUIEventCode::OnSwapPart);
  OnEquipAction.Raise();
}

// Tells whether the saved loadout has this very part in partSlotEquip, and keeps the result in
// isSameSlot. The shared holder changes too: a match stores the part as currentSO, a mismatch or
// Body leaves currentSO alone, and a slot outside the listed ones clears it.
bool GearButton::IsSameSlot() {
  isSameSlot = false;
  const auto holder = CurrentGearHolder::Instance();
  switch (partSlotEquip) {
    case QZPartSlot::Body:
      return false;
    case QZPartSlot::Upper_1:
    case QZPartSlot::Upper_2:
    case QZPartSlot::Front_1:
    case QZPartSlot::Wheels_1:
    case QZPartSlot::Wheels_2:
    case QZPartSlot::Wheels_3: {
      const auto saver = GearSaver::Instance();
      if (saver && partSO && saver->GetCurrentPartSO(partSlotEquip) == partSO) {
        isSameSlot = true;
        if (holder) holder->currentSO = partSO;
      }
      return isSameSlot;
    }
    default:
      if (holder) holder->currentSO = nullptr;
      return false;
  }
}

// A disabled card only gets its label here; whether the button can be pressed is left as it was.
// Otherwise body and wheel parts block the button while equipped, and other types keep it
// pressable.
void GearButton::CheckEquipButton() {
  if (!partSO) return;
  if (isDisable) return SetEquipLabel(noSlot_Text);
  const QZPartType type = partSO->PartType();
  if (type == QZPartType::Body || type == QZPartType::Wheels) {
    if (equipBtn) equipBtn->SetInteractable(!partSO->IsEquipped);
  } else if (equipBtn) {
    equipBtn->SetInteractable(true);
  }
}

// While a boss body is in use, its parts are fixed, so other parts' cards are locked as "NO SLOT".
// Chassis cards are exempt, or the player could not switch to another body.
void GearButton::HandleButtonWhenEquipedSpecial() {
  if (!isEquipBossBody() || partSO.As<QZChassisSO>()) return;
  SetActive(equipBtn, true);
  SetActive(swapBtn, false);
  isDisable = true;
  SetEquipLabel(noSlot_Text);
  SetEquipLabel2(noSlot_Text);
  SetInteractable(equipBtn, false, true);
  SetInteractable(equipBtn_2, false, true);
  SetActive(equippedOutline, false);
}

void GearButton::ConvertTextEquiped(const std::string& text) {
  if (IsBossChassis()) SetEquipLabel(text);
}

// Only a special chassis is written to its CurrentInUse variable here, but the event goes out for
// both kinds of chassis.
void GearButton::EquipedIfSpecial() {
  const auto chassis = partSO.As<QZChassisSO>();
  if (!chassis) return;
  if (chassis->IsSpecial && chassis->CurrentInUse) chassis->CurrentInUse->SetValue(partSO);
  GameEventHandler::Invoke(CharacterUIEventCode::OnEquipedNotSpecial);
}

void GearButton::UpdateOutlineSelected() { SetActive(equippedOutline, partSO && partSO->IsEquipped); }
// Overrides the outline until the next UpdateOutlineSelected(), which ties it to the equipped
// state again.
void GearButton::SetOutlineShown(bool shown) { SetActive(equippedOutline, shown); }

void GearButton::IgnoreLayout(bool ignore) {
  if (layoutElement) layoutElement->SetIgnored(ignore);
}

void GearButton::OnScroll(bool enable) {
  if (const auto scroll = object()->GetInParents<ScrollView>()) scroll->SetEnabled(enable);
}

// Notes this card's slot and its counterpart in the shared holder: a card in Wheels_2 stores
// Wheels_2 as current and Wheels_1 as swap. Slots without a pair here leave the holder's earlier
// values in place.
void GearButton::CheckSwapCondition() {
  const auto holder = CurrentGearHolder::Instance();
  if (!holder) return;
  const auto pair = [&](QZPartSlot current, QZPartSlot swap) {
    holder->currentSlot = current;
    holder->swapSlot = swap;
  };
  switch (partSlot) {
    case QZPartSlot::Wheels_1:
      return pair(QZPartSlot::Wheels_1, QZPartSlot::Wheels_2);
    case QZPartSlot::Wheels_2:
      return pair(QZPartSlot::Wheels_2, QZPartSlot::Wheels_1);
    case QZPartSlot::Upper_1:
      return pair(QZPartSlot::Upper_1, QZPartSlot::Upper_2);
    case QZPartSlot::Upper_2:
      return pair(QZPartSlot::Upper_2, QZPartSlot::Upper_1);
    default:
      return;
  }
}

void GearButton::OnClosePopupEvent(const EventParams& params) {
  if (params.Find<QZPartSO>(0) == partSO) OnEquipEvent();
}

void GearButton::OnInfoClicked() {
  // Listeners read event parameters by position, so this order is part of the contract with them.
  GameEventHandler::Invoke(CharacterUIEventCode::OnGearCardInfoPopUpShow, partSO, partSlot, Ref<GearButton>(this),
                           isDisable, isSameSlot, isMoreThanOneSlot, slotIndex, equipGearButtonSlot_1,
                           equipGearButtonSlot_2);
  if (!InUpgradeLesson()) return;
  SetActive(m_FTUECardHand, false);
  SetActive(m_FTUEUpgradeHand, false);
  // Opening the popup completes this step: input is unblocked, scrolling returns, and the log
  // closes one step before starting the next.
  GameEventHandler::Invoke(BCFTUEBlockAction::Unblock, object());
  OnScroll(true);
  GameEventHandler::Invoke(BCLogFTUEEventCode::EndOpenInfoPopup);
  GameEventHandler::Invoke(BCLogFTUEEventCode::StartClickUpgrade);
}

void GearButton::EndNewWeaponLesson() {
  if (newWeaponLessonEnded || !m_BCFTUESO) return;
  // Set before the value and events below, so a listener that calls back in can't end the lesson
  // twice.
  newWeaponLessonEnded = true;
  if (upgradeBtn) upgradeBtn->SetInteractable(true);
  for (const auto& equip : {equipGearButtonSlot_1, equipGearButtonSlot_2})
    if (equip && equip->EquipButton()) equip->EquipButton()->SetInteractable(true);
  OnScroll(true);
  if (m_BCFTUESO->FTUENewWeapon) m_BCFTUESO->FTUENewWeapon->SetValue(true);
  SetActive(m_FTUECardHand, false);
  SetActive(m_FTUENewWeaponEquipHand, false);
  GameEventHandler::Invoke(BCFTUEBlockAction::Unblock, object());
  GameEventHandler::Invoke(BCLogFTUEEventCode::EndNewWeapon_Equip);
}

// Feedback.

void GearButton::OnNotEnoughPower() {
  if (!isSelected) return;
  if (energyText) {
    const Ref<Text> text = energyText;
    // Red fades in over 1.5 s, holds for 1.5 s and fades out over 1.5 s, 4.5 s in all. The text
    // ends up white whatever colour it had before.
    tween::Sequence(text->object())
        .Append(tween::Tint(text, Color(1, 0, 0, 1), 1.5f))
        .AppendInterval(1.5f)
        .Append(tween::Tint(text, Color(1, 1, 1, 1), 1.5f));
  }
  if (energyBoxTransform) tween::PunchPosition(energyBoxTransform, {8, 0, 0}, 1.5f, 15, 1.f);
}

void GearButton::OnClaimBossComplete() {
  // A closed card has its buttons hidden, and must not show them because of a claim made
  // elsewhere.
  if (!isSelected) return;
  SetActive(equipBtn, true);
  SetActive(claimRVButton, false);
}

void GearButton::OnAutoOpenGearinfo(const EventParams& params) {
  if (!partSO || params.Find<QZPartSO>(0) != partSO) return;
  // Select() toggles, so calling it on an open card would close it. The popup opens even when
  // Select() refuses the card.
  if (!isSelected) Select();
  OnInfoClicked();
}

void GearButton::OnShowEnergyLesson() {
  if (!m_GearListSelection || !energyBox) return;
  const auto& owned = m_GearListSelection->UnlockearButtons();
  if (std::ranges::find(owned, Ref<GearButton>(this)) == owned.end()) return;
  // What is lifted draws above the list's edges: only a box wholly in view is lifted.
  if (!m_GearListSelection->IsBetweenPanels(object()) || !m_GearListSelection->IsInView(energyBox)) return;
  const Ref<Canvas> canvas = energyBox->GetOrAdd<Canvas>();
  // Its own canvas with overridden sorting lets the box draw apart from its place in the list. The
  // punch loops without end until OnFinishEnergyLesson() kills it.
  canvas->SetOverridesSorting(true);
  canvas->SetSortingOrder(9000);
  tween::PunchScale(energyBox, Vec3(0.2f), 1.f, 6, 1.f).Loops(-1);
}

void GearButton::OnFinishEnergyLesson() {
  if (!energyBox) return;
  tween::Kill(energyBox);
  // The tween may be stopped in mid-punch, so the scale is put back by hand. Removing the canvas
  // then returns the box to the list's normal drawing order.
  energyBox->SetLocalScale(Vec3(1));
  if (const auto canvas = energyBox->Get<Canvas>()) DestroyComponentNow(canvas);
}

}  // namespace qz
