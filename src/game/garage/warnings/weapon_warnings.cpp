/*
 * Warns the player when the chassis in use carries no weapon. WarningWeaponPopup decides on the
 * click that leads to the main screen, and its build button queues a fitting tab before asking for
 * the character screen. WithoutWeaponPopup switches its object on or off on the click that opens
 * the character screen and whenever SendWarning arrives.
 */
#include "game/garage/warnings/weapon_warnings.h"

#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/visibility/ui_visibility_controller.h"
#include "game/garage/garage_events.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/garage/tabs/gear_tab_selection.h"
#include "game/home/button_type.h"
#include "game/home/home_events.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"

namespace qz {

ENGINE_DESCRIBE(WarningWeaponPopup) {
  FIELD(currentChassis);
  FIELD(hasUpgradedFTUE);
  FIELD(visibility);
  FIELD(BuildBtn);
  FIELD(closeBtn);
  ACTION(Show);
  ACTION(Hide);
  ACTION(OnBuildBtnClicked);
}
ENGINE_DESCRIBE(WithoutWeaponPopup) {
  FIELD(currentChassis);
  FIELD(popup);
  ACTION(GetWarning);
}

// Only a filled upper or front slot counts: a chassis with wheels fitted and an empty upper slot
// has no weapon. A missing chassis reads as unarmed too.
bool HasWeapon(const Ref<ItemSOVariable>& chassisVariable) {
  const auto chassis = chassisVariable ? chassisVariable->value().As<QZChassisSO>() : nullptr;
  if (!chassis) return false;
  for (const BotPartSlot& slot : chassis->slots) {
    const QZPartType type = slot.PartType();
    if ((type == QZPartType::Upper || type == QZPartType::Front) && slot.Part()) return true;
  }
  return false;
}

void WarningWeaponPopup::OnCreate() {
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this,
                                   &WarningWeaponPopup::OnClickCharacterTab);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonMain, this,
                                   &WarningWeaponPopup::OnClickNonCharacterTab);
  if (closeBtn) closeBtn->onClick.Add(this, &WarningWeaponPopup::Hide);
  if (BuildBtn) BuildBtn->onClick.Add(this, &WarningWeaponPopup::OnBuildBtnClicked);
}

void WarningWeaponPopup::OnDestroy() {
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonCharacter, this);
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonMain, this);
  if (closeBtn) closeBtn->onClick.RemoveAll(this);
  if (BuildBtn) BuildBtn->onClick.RemoveAll(this);
}

void WarningWeaponPopup::Show() {
  if (visibility) visibility->Show();
}
void WarningWeaponPopup::Hide() {
  if (visibility) visibility->Hide();
}
void WarningWeaponPopup::HideImmediately() {
  if (visibility) visibility->HideImmediately();
}

void WarningWeaponPopup::OnClickNonCharacterTab() {
  if (!isInCharacterUI) return;
  // Cleared before the tutorial check, so one visit to the character screen leads to at most one
  // decision, even while the lesson is unfinished.
  isInCharacterUI = false;
  if (!IsDone(hasUpgradedFTUE)) return;
  if (IsNoWeapon()) {
    Show();
  } else {
    // Takes down a popup that is still open from an earlier visit once a weapon is fitted.
    HideImmediately();
  }
}

void WarningWeaponPopup::OnBuildBtnClicked() {
  Hide();
  const auto chassis = currentChassis ? currentChassis->value().As<QZChassisSO>() : nullptr;
  const auto tabs = ObjectFindCache<GearTabSelection>::Get();
  if (chassis && tabs) {
    // The first weapon slot in the chassis's order decides, filled or not: wheels, front, upper
    // queues Front_1. With neither kind nothing is queued, and the reload picks its usual tab.
    for (const BotPartSlot& slot : chassis->slots) {
      if (slot.PartType() == QZPartType::Upper) {
        tabs->SetDefaultReloadButton(QZPartSlot::Upper_1);
        break;
      }
      if (slot.PartType() == QZPartType::Front) {
        tabs->SetDefaultReloadButton(QZPartSlot::Front_1);
        break;
      }
    }
  }
  // Goes out after the tab is queued, so that a reload it leads to finds that tab.
  GameEventHandler::Invoke(MainSceneEventCode::OnManuallyClickButton, ButtonType::Character);
}

void WithoutWeaponPopup::OnCreate() {
  GameEventHandler::AddActionEvent(CharacterUIEventCode::SendWarning, this, &WithoutWeaponPopup::GetWarning);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this, &WithoutWeaponPopup::GetWarning);
}

void WithoutWeaponPopup::OnDestroy() {
  GameEventHandler::RemoveActionEvent(CharacterUIEventCode::SendWarning, this);
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonCharacter, this);
}

void WithoutWeaponPopup::GetWarning() {
  // Sets the state both ways, so the object also disappears at the next check after a weapon is
  // fitted. Without a chassis it shows.
  if (popup) popup->SetActive(!HasWeapon(currentChassis));
}

}  // namespace qz
