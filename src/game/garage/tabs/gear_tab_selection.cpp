/*
 * Keeps track of the selected main tab and turns touches and requests from code into the same tab
 * change. SelectTabButton stores the wanted sub-tab in the assemble tab and raises the main
 * button's click, which lands in SetSelectedGearTabButton; that swaps the looks, sends the events,
 * resizes the panels and shows or hides the sub-tabs. Events of the home screen reset the bar or
 * reload it, and a reload may use a tab queued beforehand. The clicks are wired in OnStart, so a
 * request made earlier does not reach the selection.
 */
#include "game/garage/tabs/gear_tab_selection.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/garage/garage_events.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/home/dock/docker_tab.h"
#include "game/home/home_events.h"
#include "game/items/item_manager_so.h"
#include "game/items/parts/qz_chassis_so.h"

namespace qz {

ENGINE_DESCRIBE(GearTabSelection) {
  FIELD(subTabPanelRectTransform);
  FIELD(listViewPanelRectTransform);
  FIELD(prebuiltRobotTabButton);
  FIELD(assembleRobotTabButton);
  FIELD(activeSkillTabButton);
  FIELD(assembleHeights);
  FIELD(otherHeights);
  // The cast picks the overload that takes a tab; the bare name would be ambiguous beside the one
  // that takes a slot.
  builder.Action("SelectTabButton",
                 static_cast<void (GearTabSelection::*)(Ref<GearTabButton>)>(&GearTabSelection::SelectTabButton));
  ACTION(ResetSelect);
  ACTION(ReloadCharacterTab);
}

void GearTabSelection::OnCreate() {
  dockerTab = object()->GetInParents<DockerTab>();
  allTabButtons = object()->GetAllInChildren<GearTabButton>();
  if (assembleRobotTabButton) allSubTabButtons = assembleRobotTabButton->SubTabButtons();
  for (const Ref<GearTabButton>& tab : allTabButtons) {
    // A child tab that the assemble tab does not list counts as a main tab, so without an assemble
    // tab they all do.
    if (std::ranges::find(allSubTabButtons, tab) == allSubTabButtons.end()) allMainTabButtons.push_back(tab);
  }
  GameEventHandler::AddActionEvent(CharacterUIEventCode::OnTabSpecial, this, &GearTabSelection::SelectSkinTab);
  for (const auto code : {MainSceneEventCode::OnClickButtonMain, MainSceneEventCode::OnClickButtonShop,
                          MainSceneEventCode::OnClickButtonBattlePass}) {
    GameEventHandler::AddActionEvent(EnumValue(code), this, &GearTabSelection::ResetSelect);
  }
  // Lets code elsewhere reach the bar, as the build button of WarningWeaponPopup does; OnDestroy
  // takes the entry out again.
  ObjectFindCache<GearTabSelection>::Add(this);
  // The main tabs are driven by code only; they show nothing and take no touches of their own.
  for (const Ref<GearTabButton>& tab :
       {prebuiltRobotTabButton, Ref<GearTabButton>(assembleRobotTabButton), activeSkillTabButton}) {
    if (!tab) continue;
    const Ref<UiGroup> group = tab->object()->GetOrAdd<UiGroup>();
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocks(false);
  }
}

void GearTabSelection::OnStart() {
  for (const Ref<GearTabButton>& tab : allMainTabButtons) {
    if (tab && tab->GetButton()) tab->GetButton()->onClick.Add(this, [this, tab] { SetSelectedGearTabButton(tab); });
  }
  // Reloading works by raising a main tab's click, so it is registered after the click handlers
  // above.
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this,
                                   &GearTabSelection::ReloadCharacterTab);
}

void GearTabSelection::OnDestroy() {
  GameEventHandler::RemoveActionEvent(CharacterUIEventCode::OnTabSpecial, this);
  for (const auto code : {MainSceneEventCode::OnClickButtonMain, MainSceneEventCode::OnClickButtonShop,
                          MainSceneEventCode::OnClickButtonBattlePass, MainSceneEventCode::OnClickButtonCharacter}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
  ObjectFindCache<GearTabSelection>::Remove(this);
}

void GearTabSelection::SetSelectedGearTabButton(Ref<GearTabButton> tab) {
  if (!tab || tab == selectedGearTabButton) return;
  // Sent before the switch, while selectedGearTabButton still holds the previous tab;
  // OnTabButtonChange follows once the new one is stored.
  GameEventHandler::Invoke(CharacterUIEventCode::OnClickTabButtonUI, tab->PartType());
  if (selectedGearTabButton) selectedGearTabButton->Deselect();
  selectedGearTabButton = tab;
  tab->Select();
  NotifyTabButtonChange(EventParams::Of(tab));
  const bool assemble = tab == Ref<GearTabButton>(assembleRobotTabButton);
  // x is the height of the sub-tab row and y that of the list. With the default values, moving to
  // the assemble tab takes the row from 18.9 to about 150.8 and the list from 1031.25 down to 899.
  const Vec2 heights = assemble ? assembleHeights : otherHeights;
  for (const auto& [rect, height] :
       {std::pair{subTabPanelRectTransform, heights.x}, std::pair{listViewPanelRectTransform, heights.y}}) {
    if (!rect) continue;
    // The width is read afresh on each step, so only the height is animated and a width changed
    // meanwhile is kept.
    tween::To(
        rect->object(), [rect] { return rect->sizeDelta().y; },
        [rect](float h) { rect->SetSizeDelta({rect->sizeDelta().x, h}); }, height, 0.2f);
  }
  for (const Ref<GearTabButton>& sub : allSubTabButtons)
    if (sub) sub->object()->SetActive(assemble && (!IsPrebuiltFamily(sub) || OwnsPrebuiltRobot()));
  // The front weapons have no sub-tab of their own.
  for (const Ref<GearTabButton>& sub : allSubTabButtons) {
    // Has to follow the loop above, which has just switched this sub-tab on under the assemble
    // tab. The search ends at the first front sub-tab.
    if (sub && sub->PartType() == QZPartType::Front) {
      sub->object()->SetActive(false);
      break;
    }
  }
}

void GearTabSelection::NotifyTabButtonChange(const EventParams& params) {
  GameEventHandler::Invoke(CharacterUIEventCode::OnTabButtonChange, params);
  // The number is the tab's position among its siblings, so reordering the objects changes what
  // listeners receive. No selection also gives 0.
  const int index = selectedGearTabButton ? selectedGearTabButton->object()->SiblingIndex() : 0;
  GameEventHandler::Invoke(CharacterUIEventCode::OnIndexTab, index);
}

// Reads the manager of the first sub-tab, not of the selected one, so that sub-tab must be the one
// listing the chassis. With any other list the cast gives null and the answer is false.
bool GearTabSelection::IsUsingPrebuiltRobot() const {
  const auto sub = assembleRobotTabButton ? assembleRobotTabButton->GetDefaultSelectedSubTabButton() : nullptr;
  const auto manager = sub ? sub->ItemManagerSO() : nullptr;
  const auto chassis = manager ? manager->currentItemInUse().As<QZChassisSO>() : nullptr;
  return chassis && chassis->IsSpecial;
}

// Compares managers, since the sub-tab and the main tab are separate objects that share one list.
// A tab without a manager never matches.
bool GearTabSelection::IsPrebuiltFamily(const Ref<GearTabButton>& tab) const {
  return prebuiltRobotTabButton && tab && tab->ItemManagerSO() &&
         tab->ItemManagerSO() == prebuiltRobotTabButton->ItemManagerSO();
}

bool GearTabSelection::OwnsPrebuiltRobot() const {
  const auto manager = prebuiltRobotTabButton ? prebuiltRobotTabButton->ItemManagerSO() : nullptr;
  return manager &&
         std::ranges::any_of(manager->items(), [](const Ref<ItemSO>& item) { return item && item->IsUnlocked(); });
}

void GearTabSelection::ResetSelect() {
  if (!assembleRobotTabButton) return;
  // Stored before the click, so the tab change it causes already reports the default sub-tab's
  // slot.
  assembleRobotTabButton->SetSelectedSubTabButton(assembleRobotTabButton->GetDefaultSelectedSubTabButton());
  if (const auto button = assembleRobotTabButton->GetButton()) button->onClick.Raise();
  GameEventHandler::Invoke(CharacterUIEventCode::OnResetSelect);
}

void GearTabSelection::RaisePowerInfo(bool prebuilt) const {
  using Code = CharacterUIEventCode;
  GameEventHandler::Invoke(EnumValue(prebuilt ? Code::OnShowPopup : Code::PureOnClosePopup));
  GameEventHandler::Invoke(EnumValue(prebuilt ? Code::OnHidePowerInfo : Code::OnShowPowerInfo));
}

void GearTabSelection::ReloadCharacterTab() {
  // Returning here keeps a queued tab for a later entry.
  if (!dockerTab || !dockerTab->IsShowing()) return;
  const bool prebuilt = IsUsingPrebuiltRobot();
  // The queued tab comes first, then the pre-built tab if such a chassis is in use, then the first
  // sub-tab of the assemble tab. The power info follows the chassis, whichever tab opens.
  Ref<GearTabButton> tab = DefaultReloadTabButton;
  if (!tab)
    tab = prebuilt ? prebuiltRobotTabButton
                   : (assembleRobotTabButton ? assembleRobotTabButton->GetDefaultSelectedSubTabButton() : nullptr);
  SelectTabButton(tab);
  DefaultReloadTabButton = nullptr;
  RaisePowerInfo(prebuilt);
}

// An event without arguments is ignored; otherwise the chassis in use decides, not the argument.
void GearTabSelection::SelectSkinTab(const EventParams& params) {
  if (params.empty()) return;
  RaisePowerInfo(IsUsingPrebuiltRobot());
}

void GearTabSelection::SelectTabButton(Ref<GearTabButton> tab) {
  if (!tab) return;
  // Without this, SetSelectedGearTabButton would return early when the wanted main tab is already
  // selected.
  selectedGearTabButton = nullptr;
  if (tab == prebuiltRobotTabButton || tab == activeSkillTabButton) {
    if (const auto button = tab->GetButton()) button->onClick.Raise();
    return;
  }
  if (!assembleRobotTabButton) return;
  // A sub-tab opens through its parent: for Upper_1 the upper sub-tab is stored here, and the
  // click below then selects the assemble tab together with it. Asking for the assemble tab itself
  // keeps its current sub-tab and avoids the throw in SetSelectedSubTabButton.
  if (tab != Ref<GearTabButton>(assembleRobotTabButton)) assembleRobotTabButton->SetSelectedSubTabButton(tab);
  if (const auto button = assembleRobotTabButton->GetButton()) button->onClick.Raise();
}

Ref<GearTabButton> GearTabSelection::FirstTabOfSlot(QZPartSlot slot) const {
  for (const Ref<GearTabButton>& tab : allTabButtons) {
    // The composite reports the slot of its selected sub-tab, so it would match in place of the
    // real tab. If several tabs share a slot, the first in the list wins.
    if (tab && tab != Ref<GearTabButton>(assembleRobotTabButton) && tab->PartSlot() == slot) return tab;
  }
  return nullptr;
}

void GearTabSelection::SelectTabButton(QZPartSlot slot) {
  if (const auto tab = FirstTabOfSlot(slot)) SelectTabButton(tab);
}

void GearTabSelection::SetDefaultReloadButton(QZPartSlot slot) {
  // A slot that no tab has leaves an earlier queued tab in place.
  if (const auto tab = FirstTabOfSlot(slot)) DefaultReloadTabButton = tab;
}

// Finds the row by position, as the fourth child of the first child, so a change in the order of
// the objects changes the result. Too few children give null.
Ref<SceneObject> GearTabSelection::SubTabGO() const {
  const auto first = object()->ChildCount() > 0 ? object()->Child(0) : nullptr;
  return first && first->ChildCount() > 3 ? first->Child(3) : nullptr;
}

}  // namespace qz
