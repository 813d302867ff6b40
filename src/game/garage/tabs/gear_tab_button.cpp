/*
 * Drives a single tab of the build screen and the composite tab that stands for a row of them. A
 * plain tab derives its slot, type and badges from its item manager and refreshes the badges when
 * a part event arrives on the bus. The composite answers the same questions through its selected
 * sub-tab, but its badges look at the whole row. Tab changes come back to the tabs over the bus,
 * and each then applies the tutorial restrictions to itself. Select and Deselect do not record
 * which tab is selected; the caller has to.
 */
#include "game/garage/tabs/gear_tab_button.h"

#include "engine/render/texture/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/garage/garage_events.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/tutorial/main_screen/handle_ftue_character_ui.h"
#include "game/tutorial/shooter/bc_ftue_so.h"

namespace qz {

ENGINE_DESCRIBE(GearTabButton) {
  FIELD(onSelected);
  FIELD(onDeselected);
  FIELD(button);
  FIELD(bgImage);
  FIELD(selectedSprite);
  FIELD(deselectedSprite);
  FIELD(selectedLook);
  FIELD(newTag);
  FIELD(upgradableTag);
  FIELD(itemManagerSO);
  FIELD(equipFrontFTUE);
  FIELD(upgradeFTUE);
  FIELD(FtueHand);
  FIELD(m_BCFTUESO);
}
ENGINE_DESCRIBE(CompositeGearTabButton) { FIELD(subTabButtons); }

bool IsDone(const Ref<PPrefBoolVariable>& flag) { return !flag || flag->value(); }

namespace {

// A tab without a manager gives an empty list, so the badge checks read false.
std::vector<Ref<ItemSO>> ItemsOf(const Ref<ItemManagerSO>& manager) {
  return manager ? manager->value() : std::vector<Ref<ItemSO>>{};
}

}  // namespace

void GearTabButton::OnCreate() {
  if (!button) button = object()->Get<Button>();
  for (const auto code : {PartManagementEventCode::OnPartNewStateChanged, PartManagementEventCode::OnPartCardChanged,
                          PartManagementEventCode::OnPartUpgraded}) {
    GameEventHandler::AddActionEvent(EnumValue(code), this, &GearTabButton::UpdateView);
  }
  // A tab hears the changes of other tabs too; the handler takes no argument, so the tab sent with
  // the event is not looked at.
  GameEventHandler::AddActionEvent(CharacterUIEventCode::OnTabButtonChange, this,
                                   &GearTabButton::HandleOnCharacterOpen);
}

void GearTabButton::OnStart() { UpdateView(); }

void GearTabButton::OnDestroy() {
  for (const auto code : {PartManagementEventCode::OnPartNewStateChanged, PartManagementEventCode::OnPartCardChanged,
                          PartManagementEventCode::OnPartUpgraded}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
  GameEventHandler::RemoveActionEvent(CharacterUIEventCode::OnTabButtonChange, this);
}

// Both families of bodies have the type Body, so the first item tells them apart: a special
// chassis in front means PrebuiltBody, and an empty list falls back to Body. The other types map
// to one fixed slot, so an upper tab reports Upper_1 whichever upper slot a part sits in.
QZPartSlot GearTabButton::PartSlot() const {
  const auto manager = ItemManagerSO().As<QZPartManagerSO>();
  if (!manager) return static_cast<QZPartSlot>(-1);
  switch (manager->PartType()) {
    case QZPartType::Body: {
      const auto items = ItemsOf(manager);
      const auto first = items.empty() ? nullptr : items.front().As<QZChassisSO>();
      return first && first->IsSpecial ? QZPartSlot::PrebuiltBody : QZPartSlot::Body;
    }
    case QZPartType::Upper:
      return QZPartSlot::Upper_1;
    case QZPartType::Front:
      return QZPartSlot::Front_1;
    case QZPartType::Wheels:
      return QZPartSlot::Wheels_1;
  }
  return static_cast<QZPartSlot>(-1);
}

QZPartType GearTabButton::PartType() const { return GetPartTypeOfPartSlot(PartSlot()); }

bool GearTabButton::HasAnyNewItem() const {
  for (const Ref<ItemSO>& item : ItemsOf(ItemManagerSO()))
    if (item && item->IsNew()) return true;
  return false;
}

bool GearTabButton::HasAnyUpgradableItem() const {
  for (const Ref<ItemSO>& item : ItemsOf(ItemManagerSO()))
    if (item && item->IsEnoughCardToUpgrade()) return true;
  return false;
}

void GearTabButton::UpdateView() {
  const bool isNew = HasAnyNewItem();
  if (newTag) newTag->SetActive(isNew);
  // The new badge wins: with one new part and three upgradable ones only newTag shows, and
  // upgradableTag can appear once no item is new.
  if (upgradableTag) upgradableTag->SetActive(!isNew && HasAnyUpgradableItem());
}

void GearTabButton::Select() {
  if (bgImage && selectedSprite) bgImage->SetSprite(selectedSprite);
  if (selectedLook) selectedLook->SetActive(true);
  onSelected.Raise();
  if (!IsDone(equipFrontFTUE) && FtueHand) FtueHand->SetActive(false);
}

void GearTabButton::Deselect() {
  if (bgImage && deselectedSprite) bgImage->SetSprite(deselectedSprite);
  if (selectedLook) selectedLook->SetActive(false);
  onDeselected.Raise();
}

void GearTabButton::HandleOnCharacterOpen() {
  for (const Ref<PPrefBoolVariable>& flag : {equipFrontFTUE, upgradeFTUE}) {
    // One unfinished step is enough to lock this tab, unless it holds the part type that the
    // lesson is about.
    if (IsDone(flag) || PartType() == HandleFTUECharacterUI::partType_Equip_1()) continue;
    if (button) button->SetInteractable(false);
    if (FtueHand) FtueHand->SetActive(false);
  }
  if (!m_BCFTUESO || PartType() != QZPartType::Upper || !button) return;
  // The shooter mode's lessons both take place among the upper weapons.
  const bool upgradeLesson = !IsDone(m_BCFTUESO->FTUEOpenInfoPopup);
  const bool newWeaponLesson =
      m_BCFTUESO->FTUEStart2ndMatch && m_BCFTUESO->FTUEStart2ndMatch->value() && !IsDone(m_BCFTUESO->FTUENewWeapon);
  // This click runs while a tab change is still being announced and may announce another. The
  // chain ends because the click handlers return early for the tab already selected, which they
  // store before sending the event.
  if (upgradeLesson || newWeaponLesson) button->onClick.Raise();
}

// The assemble tab.

void CompositeGearTabButton::OnStart() {
  Base::OnStart();
  for (const Ref<GearTabButton>& tab : subTabButtons) {
    // A sub-tab without an assigned button finds its own in OnCreate, so this wiring has to come
    // after that.
    if (tab && tab->GetButton()) tab->GetButton()->onClick.Add(this, [this, tab] { OnSubTabClicked(tab); });
  }
}

// An empty row gives -1, the same answer as a tab without parts.
QZPartSlot CompositeGearTabButton::PartSlot() const {
  const auto tab = GetSelectedSubTabButton();
  return tab ? tab->PartSlot() : static_cast<QZPartSlot>(-1);
}

QZPartType CompositeGearTabButton::PartType() const {
  const auto tab = GetSelectedSubTabButton();
  return tab ? tab->PartType() : static_cast<QZPartType>(-1);
}

Ref<ItemManagerSO> CompositeGearTabButton::ItemManagerSO() const {
  const auto tab = GetSelectedSubTabButton();
  return tab ? tab->ItemManagerSO() : nullptr;
}

// Asks every sub-tab, so the badge also tells of new parts behind one that is not selected.
bool CompositeGearTabButton::HasAnyNewItem() const {
  for (const Ref<GearTabButton>& tab : subTabButtons)
    if (tab && tab->HasAnyNewItem()) return true;
  return false;
}

bool CompositeGearTabButton::HasAnyUpgradableItem() const {
  for (const Ref<GearTabButton>& tab : subTabButtons)
    if (tab && tab->HasAnyUpgradableItem()) return true;
  return false;
}

void CompositeGearTabButton::Select() {
  Base::Select();
  if (const auto tab = GetSelectedSubTabButton()) tab->Select();
}

void CompositeGearTabButton::Deselect() {
  Base::Deselect();
  if (const auto tab = GetSelectedSubTabButton()) tab->Deselect();
}

Ref<GearTabButton> CompositeGearTabButton::GetDefaultSelectedSubTabButton() const {
  return subTabButtons.empty() ? nullptr : subTabButtons.front();
}

Ref<GearTabButton> CompositeGearTabButton::GetSelectedSubTabButton() const {
  // The first call stores the default, which is why the member is mutable. With an empty row the
  // result stays null, so callers must check it.
  if (!selectedSubTabButton) selectedSubTabButton = GetDefaultSelectedSubTabButton();
  return selectedSubTabButton;
}

void CompositeGearTabButton::SetSelectedSubTabButton(Ref<GearTabButton> tab) {
  // PartSlot and the other forwarding calls would recurse without end if the composite were its
  // own sub-tab.
  if (tab.get() == this) throw std::logic_error("Will cause stackoverflow");
  // Storing the same tab again leaves its look alone. Null is accepted, and the next
  // GetSelectedSubTabButton then falls back to the default.
  if (selectedSubTabButton && selectedSubTabButton != tab) selectedSubTabButton->Deselect();
  selectedSubTabButton = std::move(tab);
}

void CompositeGearTabButton::OnSubTabClicked(Ref<GearTabButton> tab) {
  if (tab == selectedSubTabButton) return;
  if (selectedSubTabButton) selectedSubTabButton->Deselect();
  // Stored before the event goes out, so a listener that asks the composite for its slot or
  // manager already gets those of the new sub-tab.
  selectedSubTabButton = tab;
  tab->Select();
  GameEventHandler::Invoke(CharacterUIEventCode::OnTabButtonChange, tab);
}

}  // namespace qz
