/*
 * Handles a press on a gear card's equip button: the part goes into the button's slot, comes off
 * it, or changes places with the part there. Setup() must supply the part first, since a press
 * without one does nothing. A press passes the tutorial gates, then changes the saved loadout
 * through GearSaver, tells the rest of the screen by events and updates the card. Refused presses
 * return early, so the closing steps, the first-equip lesson and `onClicked` are reached only by
 * presses that got through.
 */
#include "engine/render/texture/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/garage/cards/gear_button.h"
#include "game/garage/garage_events.h"
#include "game/garage/gear_saver.h"
#include "game/garage/preview/robot_preview_spawner.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/tutorial/tutorial_events.h"

namespace qz {

ENGINE_DESCRIBE(EquipGearButton) {
  FIELD(gearButton);
  FIELD(partSlot);
  FIELD(imageButton);
  FIELD(gearImageBtn);
  FIELD(equipSprite);
  FIELD(unEquipSprite);
  FIELD(equipColor);
  FIELD(unEquipColor);
  FIELD(Equip);
  FIELD(FTUE_PVP);
  FIELD(buildTabFTUE);
  FIELD(equipUpperFTUE);
  FIELD(ftueHand);
  FIELD(button);
  FIELD(onClicked);
  ACTION(OnButtonClick);
}

void EquipGearButton::OnCreate() {
  // An authored button is kept; otherwise the one on this object is used.
  if (!button) button = object()->Get<Button>();
}

void EquipGearButton::OnStart() {
  if (button) button->onClick.Add(this, &EquipGearButton::OnButtonClick);
}

void EquipGearButton::OnEnable() {
  // The upper lesson runs from the end of the build tab lesson until its own flag is set. Outside
  // it, the hand shows as long as the first equip is not done.
  const bool upperLesson = IsDone(buildTabFTUE) && !IsDone(equipUpperFTUE);
  if (ftueHand) ftueHand->SetActive(!IsDone(Equip) || upperLesson);
}

void EquipGearButton::Setup(Ref<QZPartSO> part, QZPartSlot slot, Ref<GearButton> card) {
  partSO = std::move(part);
  partSlot = slot;
  gearButton = std::move(card);
}

void EquipGearButton::LoadSpriteButton(bool isEquip) {
  if (!gearImageBtn) return;
  // The picture shows what a press would do, so an equipped part gets the unequip look. A missing
  // sprite keeps the present one, but the colour still changes.
  if (const auto sprite = isEquip ? unEquipSprite : equipSprite) gearImageBtn->SetSprite(sprite);
  gearImageBtn->SetColor(isEquip ? unEquipColor : equipColor);
}

// Used for the moves between slots. The saver goes before the event, so listeners find the loadout
// already changed, and the flag is written last, so it ends true whatever they did to it.
void EquipGearButton::EquipInto(const Ref<QZPartSO>& part, QZPartSlot slot) const {
  if (const auto saver = GearSaver::Instance()) saver->EquipGear(part, slot);
  GameEventHandler::Invoke(CharacterUIEventCode::OnGearCardEquip, part, slot);
  part->IsEquipped = true;
}

void EquipGearButton::OnButtonClick() {
  if (!partSO) return;
  using Code = CharacterUIEventCode;
  // This comes before the early returns below, so the upper lesson ends with the press itself,
  // whether or not the loadout changes.
  if (IsDone(buildTabFTUE) && !IsDone(equipUpperFTUE)) {
    if (ftueHand) ftueHand->SetActive(false);
    equipUpperFTUE->SetValue(true);
    GameEventHandler::Invoke(FTUEEventCode::OnEquipUpperFTUE);
  }
  // Once the first equip is done, presses are ignored until the `FTUE_PVP` step is finished. The
  // first equip itself gets through because its flag is still unset.
  if (Equip && Equip->value() && !IsDone(FTUE_PVP)) return;
  if (gearButton) gearButton->EquipedIfSpecial();
  const auto saver = GearSaver::Instance();
  if (!saver) return;
  if (partSO->IsEquipped) {
    // A body cannot be taken off, only replaced by another.
    if (partSO->PartType() == QZPartType::Body) return;
    const auto chassis = saver->chassisSO ? saver->chassisSO->value().As<QZChassisSO>() : nullptr;
    if (!chassis) return;
    const QZPartType type = GetPartTypeOfPartSlot(partSlot);
    // `a` becomes the slot that holds this part now, and `b` the slot this button stands for. They
    // may be the same slot, and either may stay null.
    const BotPartSlot* a = nullptr;
    const BotPartSlot* b = nullptr;
    for (const BotPartSlot& slot : chassis->slots) {
      if (!a && slot.PartType() == type && slot.Part() == partSO) a = &slot;
      if (!b && slot.PartSlotType == partSlot) b = &slot;
    }
    // The part already sits in this button's slot, so the press takes it off.
    if (a && a->PartSlotType == partSlot) {
      saver->EquipGear(nullptr, a->PartSlotType);
      GameEventHandler::Invoke(Code::OnGearCardUnEquip, partSO);
      partSO->IsEquipped = false;
    } else if (a && b && b->Part() && b->Part() != partSO) {
      // The two parts change places.
      const Ref<QZPartSO> other = b->Part();
      // The other part and both slot types are copied first, because `a` and `b` point into the
      // chassis's own list. Both slots are emptied before either is filled, so neither part is in
      // two slots at once. With P in the first slot and Q in the second, pressing the second
      // button on P's card leaves Q first and P second.
      const QZPartSlot slotA = a->PartSlotType, slotB = b->PartSlotType;
      saver->EquipGear(nullptr, slotA);
      saver->EquipGear(nullptr, slotB);
      EquipInto(partSO, slotB);
      EquipInto(other, slotA);
    } else if (a) {
      // There is no other part to trade with here, so the part leaves its old slot and moves to
      // this button's.
      saver->EquipGear(nullptr, a->PartSlotType);
      EquipInto(partSO, partSlot);
    }
    GameEventHandler::Invoke(Code::SendWarning);
  } else {
    const auto preview = RobotPreviewSpawner::Instance();
    // The check comes before the saver is touched, so a refusal leaves the loadout as it was.
    // Without a preview spawner, power is not checked.
    if (preview && !preview->CheckEnoughPower(partSO, partSlot)) {
      GameEventHandler::Invoke(Code::OnEquipNotEnoughPower);
      if (gearButton) gearButton->DeSelect();
      return;
    }
    saver->EquipGear(partSO, partSlot);
    GameEventHandler::Invoke(Code::OnEquipEnoughPower);
    GameEventHandler::Invoke(Code::OnGearCardEquip, partSO, partSlot);
    GameEventHandler::Invoke(Code::SendWarning);
    partSO->IsEquipped = true;
  }
  // Equipping, taking off and moving all come through here, so the card is refreshed for each of
  // them.
  if (gearButton) {
    gearButton->OnEquipEvent();
    gearButton->SetPartSlotEquip(partSlot);
  }
  GameEventHandler::Invoke(Code::OnClosePopUp, partSO);
  // The flag is still unset only on the first accepted press, so this block ends the lesson once.
  // The button is locked at the same time, and a second press cannot follow.
  if (Equip && !Equip->value()) {
    if (button) button->SetInteractable(false);
    if (ftueHand) ftueHand->SetActive(false);
    Equip->SetValue(true);
    GameEventHandler::Invoke(FTUEEventCode::OnFinishEquipFTUE);
    GameEventHandler::Invoke(LogFTUEEventCode::EndEquip_1);
    GameEventHandler::Invoke(FTUEEventCode::OnShowEnergyFTUE, 0);
    PlaySound(QZSFX::UIEquipAndUse);
  }
  // Raised last, when loadout, card and lesson are settled. GearButton listens to it to end the
  // new-weapon lesson.
  onClicked.Raise();
}

}  // namespace qz
