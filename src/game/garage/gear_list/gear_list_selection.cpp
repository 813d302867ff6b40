/*
 * Builds the card grid of the chosen tab and turns clicks on cards into events for the rest of the
 * garage. A tab change arrives as an event and leads to GenerateButtonList, which returns the old
 * cards to GearButtonPool, adds new ones group by group and starts the delayed fade-in. A click,
 * whether by touch or raised from code, runs the card's listener and ends in
 * SetSelectedGearButton, which moves the selection and sends the part and slot on.
 * CurrentGearHolder receives the browsed slot at each rebuild, for the swap button to use later.
 */
#include "game/garage/gear_list/gear_list_selection.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/scroll_focus.h"
#include "game/framework/sound/sound_manager.h"
#include "game/garage/cards/gear_button.h"
#include "game/garage/garage_events.h"
#include "game/garage/gear_list/current_gear_holder.h"
#include "game/garage/gear_list/gear_button_pool.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/home/home_events.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/tutorial/main_screen/ftue_main_scene.h"
#include "game/tutorial/main_screen/handle_ftue_character_ui.h"

namespace qz {

ENGINE_DESCRIBE(GearListSelection) {
  FIELD(overUpPanel);
  FIELD(overDownPanel);
  FIELD(canvasListGearButton);
  FIELD(notFoundSectionPrefab);
  FIELD(notFoundSectionPrefab_TransformBot);
  FIELD(SpecialSO);
  REQUIRED(BodySO);
  FIELD(WheelSO);
  FIELD(FrontSO);
  FIELD(UpperSO);
  FIELD(scrollRect);
  FIELD(currentGearHolder);
  REQUIRED(unlockedGroup);
  // The locked groups are used without a null test when the list is built, so they have to be set.
  REQUIRED(lockedGroup);
  REQUIRED(transformBotGroup);
}

void GearListSelection::OnCreate() {
  using Code = CharacterUIEventCode;
  // Each handler is registered with this object as its owner, which is how OnDestroy removes it
  // again.
  GameEventHandler::AddActionEvent(Code::OnTabButtonChange, this, &GearListSelection::HandleOnTabButtonChange);
  GameEventHandler::AddActionEvent(Code::OnGearCardEquip, this, [this] {
    for (const Ref<GearButton>& card : gearButtons)
      if (card) card->UpdateOutlineSelected();
  });
  GameEventHandler::AddActionEvent(Code::OnResetSelect, this, &GearListSelection::ResetChassisEquiped);
  GameEventHandler::AddActionEvent(Code::OnSelectTabSpecial, this, [this] { Start(AutoEquipedSpecial()); });
  GameEventHandler::AddActionEvent(Code::OnEquipedSpecial, this, &GearListSelection::SelectSpecialButton);
  GameEventHandler::AddActionEvent(Code::OnEquipedNotSpecial, this, &GearListSelection::SelectChassisButton);
  GameEventHandler::AddActionEvent(Code::ClickGearButtonViaCode, this, &GearListSelection::OnViaCodeClickGearButton);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this,
                                   [this] { _isShowingCharacterUI = true; });
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonMain, this,
                                   [this] { _isShowingCharacterUI = false; });
  // The holder sits on the same object as the list; SwapGearButton relies on that to get from the
  // holder to the cards.
  if (!currentGearHolder) currentGearHolder = object()->Get<CurrentGearHolder>();
}

void GearListSelection::OnDestroy() {
  // The cards hang under this list's groups and carry a listener bound to it. Release moves them
  // back to the pool's container and clears that listener.
  ReleaseAll();
  // Covers every character UI code, so a new handler for one needs no line here; handlers for main
  // scene codes are removed one by one below.
  for (const auto code : EnumValues<CharacterUIEventCode>()) GameEventHandler::RemoveActionEvent(EnumValue(code), this);
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonCharacter, this);
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonMain, this);
}

void GearListSelection::HandleOnTabButtonChange(const EventParams& params) {
  // Fades out in 0.1 s; the fade back in belongs to SortButtonIfNotUnlock, which the rebuild
  // starts.
  if (canvasListGearButton) tween::Fade(canvasListGearButton, 0.f, 0.1f);
  if (!_isShowingCharacterUI) return;
  const auto tab = params.Find<GearTabButton>(0);
  const auto manager = tab ? tab->ItemManagerSO().As<QZPartManagerSO>() : nullptr;
  if (!manager) return;
  // Prebuilt bodies are fitted through the Body slot: GearSaver equips a chassis for that slot
  // alone and has no variable for PrebuiltBody.
  const QZPartSlot slot = tab->PartSlot() == QZPartSlot::PrebuiltBody ? QZPartSlot::Body : tab->PartSlot();
  GenerateButtonList(manager, slot, false);
}

bool GearListSelection::IsEquipSpecial() const {
  if (!SpecialSO) return false;
  for (const Ref<QZPartSO>& part : SpecialSO->Parts())
    if (part && part->IsEquipped) return true;
  return false;
}

Ref<GearButton> GearListSelection::AddCard(const Ref<QZPartSO>& part, QZPartSlot slot, bool disabled,
                                           const Ref<SceneObject>& group) {
  const Ref<GearButton> card = GearButtonPool::Get();
  if (!card) return nullptr;
  card->object()->SetParent(group, Keep::LocalPose);
  // Cards leave the pool in no useful order, so each goes to the end of its group to keep the
  // order of the parts.
  card->object()->MoveToLast();
  // A stable name for scripts and lessons: Card_ and the part's asset name, such as Card_pea_shooter.
  const std::string path = part->name();
  // A name without a slash is kept whole, since find_last_of then gives npos, and npos + 1 wraps
  // to 0.
  card->object()->SetName("Card_" + path.substr(path.find_last_of('/') + 1));
  card->SetDisable(disabled);
  card->SetPartSO(part);
  card->SetPartSlot(slot);
  if (const auto button = card->GetButton()) {
    // The listener lasts until the card is released, where the pool clears it; a reused card
    // therefore does not answer twice.
    button->onClick.Add(this, [this, card] { SetSelectedGearButton(card); });
  }
  // Shown last, once the part, slot and disabled state are in place.
  card->object()->SetActive(true);
  gearButtons.push_back(card);
  return card;
}

void GearListSelection::ReleaseAll() {
  for (const Ref<GearButton>& card : gearButtons)
    if (card) GearButtonPool::Release(card);
  // Every list has to forget the cards now, because the pool may hand them out for other parts and
  // throws if an idle card is released again.
  gearButtons.clear();
  unlockearButtons.clear();
  lockgearButtons.clear();
  transformBotLockgearButtons.clear();
  selectedGearButton = nullptr;
}

void GearListSelection::GenerateButtonList(Ref<QZPartManagerSO> manager, QZPartSlot slot, bool isDisable) {
  if (!manager) return;
  if (currentGearHolder) {
    // Whatever was looked at in the former list must not take part in a swap in the new one.
    currentGearHolder->currentSO = nullptr;
    currentGearHolder->currentSlot = slot;
  }
  std::vector<Ref<QZPartSO>> owned, locked, transformBots;
  for (const Ref<QZPartSO>& part : manager->Parts()) {
    if (!part) continue;
    if (part->IsUnlocked()) {
      owned.push_back(part);
    } else {
      (part->isTransformBot ? transformBots : locked).push_back(part);
    }
  }
  // Stops a reveal still waiting from an earlier rebuild, which would otherwise fade the new cards
  // in too early when tabs change quickly.
  reveal.Stop();
  // Comes before any AddCard call, so that the old cards are idle again and can be reused for the
  // new list.
  ReleaseAll();
  const bool special = IsEquipSpecial();
  for (const Ref<QZPartSO>& part : owned) {
    // While a special body is equipped, parts of other types are shown disabled. The transforming
    // bodies below follow isDisable alone.
    const bool disabled = isDisable || (special && part->PartType() != QZPartType::Body);
    if (const auto card = AddCard(part, slot, disabled, unlockedGroup)) unlockearButtons.push_back(card);
  }
  for (const Ref<QZPartSO>& part : locked) {
    const bool disabled = isDisable || (special && part->PartType() != QZPartType::Body);
    if (const auto card = AddCard(part, slot, disabled, lockedGroup)) lockgearButtons.push_back(card);
  }
  for (const Ref<QZPartSO>& part : transformBots) {
    if (const auto card = AddCard(part, slot, isDisable, transformBotGroup))
      transformBotLockgearButtons.push_back(card);
  }
  // Each group starts on a row of its own; a header stands above the locked groups when something is above them.
  lockedGroup->SetActive(!locked.empty());
  transformBotGroup->SetActive(!transformBots.empty());
  // With 4 owned parts, none locked and 2 transforming bodies, the first header is hidden and the
  // second shown; with only transforming bodies, neither is shown.
  PlaceHeader(notFoundSection, notFoundSectionPrefab, lockedGroup, !locked.empty() && !owned.empty());
  PlaceHeader(notFoundSection_TransformBot, notFoundSectionPrefab_TransformBot, transformBotGroup,
              !transformBots.empty() && !(owned.empty() && locked.empty()));
  if (scrollRect) scrollRect->SetVerticalPosition(1.f);
  reveal = Start(SortButtonIfNotUnlock());
}

void GearListSelection::PlaceHeader(Ref<SceneObject>& header, const Ref<SceneObject>& prefab,
                                    const Ref<SceneObject>& group, bool shown) {
  // The header is passed by reference, so the one made here is kept in its field and used again by
  // later rebuilds.
  if (!header && shown && prefab) header = Instantiate(prefab, group->Parent());
  if (!header) return;
  header->SetActive(shown);
  // Just before its group; a header already above the group counts itself out of the group's index.
  const int at = group->SiblingIndex();
  // With the group at 3, a header at 1 goes to 2, because taking it out first shifts the group
  // down to 2; a header at 5 goes to 3 and pushes the group to 4.
  header->SetSiblingIndex(header->SiblingIndex() < at ? at - 1 : at);
}

// Sorts nothing, whatever its name says: it waits 0.2 s, longer than the 0.1 s fade-out of a tab
// change, and then fades the list in.
Routine GearListSelection::SortButtonIfNotUnlock() {
  co_await Seconds(0.1f);
  co_await Seconds(0.1f);
  if (canvasListGearButton) tween::Fade(canvasListGearButton, 1.f, 0.15f);
}

void GearListSelection::SetSelectedGearButton(Ref<GearButton> card) {
  if (!card) return;
  // Until the first equip and upgrade are done, only the lesson's family answers.
  if (const auto director = FTUEMainScene::Instance();
      director && (!IsDone(director->FTUE_Equip) || !IsDone(director->FTUEUpgrade)) && card->PartSO() &&
      card->PartSO()->PartType() != HandleFTUECharacterUI::partType_Equip_1())
    return;
  // A second click on the same card toggles it and sends no events. The card stays recorded after
  // DeSelect, so a third click selects it again by this same branch.
  if (card == selectedGearButton) {
    if (card->IsSelected()) {
      card->DeSelect();
    } else {
      card->Select();
    }
    return;
  }
  if (selectedGearButton) selectedGearButton->DeSelect();
  selectedGearButton = card;
  card->Select();
  BringIntoView(card);
  // A disabled card can still be selected and scrolled to, but the preview and the other listeners
  // hear nothing of it.
  if (card->IsDisable() || !card->PartSO()) return;
  const Ref<QZPartSO> part = card->PartSO();
  // A body sends two events, the chassis one first; other parts send just the second.
  if (part->PartType() == QZPartType::Body) GameEventHandler::Invoke(CharacterUIEventCode::OnChassisButtonClick, part);
  GameEventHandler::Invoke(CharacterUIEventCode::OnGearButtonClick, part, card->PartSlot(), true);
}

void GearListSelection::BringIntoView(const Ref<GearButton>& card) const {
  const auto rect = UiRect::Of(card->object());
  if (!scrollRect || !rect) return;
  // A card half out of view would hide the buttons it has just shown.
  const auto view = scrollRect->viewport()->WorldCorners(), item = rect->WorldCorners();
  // Corner 0 gives the lower edge and corner 2 the upper, with one unit of slack: for a view from
  // 100 to 700, a card whose lower edge is at 99.5 stays put and one at 98 is scrolled to.
  if (item[0].y < view[0].y - 1.f || item[2].y > view[2].y + 1.f) FocusOnItem(scrollRect, rect);
}

// Searches the current list alone, so a part of another tab, or one without a card, gives none.
Ref<GearButton> GearListSelection::CardOf(const Ref<QZPartSO>& part) const {
  for (const Ref<GearButton>& card : gearButtons)
    if (card && card->PartSO() == part) return card;
  return nullptr;
}

void GearListSelection::ClickGearButton(const Ref<QZPartSO>& part, bool isShowInfo) {
  const auto card = CardOf(part);
  if (!card) return;
  // Raises the button's own event, so the same listeners run as for a touch. If the card is
  // already the selected one, this toggles it.
  if (const auto button = card->GetButton()) button->onClick.Raise();
  if (isShowInfo && card->InfoButton()) card->InfoButton()->onClick.Raise();
}

void GearListSelection::ResetChassisEquiped() {
  // Ordinary bodies are searched before special ones, and the search ends at the first equipped
  // part, even if that part has no card in the current list.
  for (const auto& manager : {BodySO, SpecialSO}) {
    if (!manager) continue;
    for (const Ref<QZPartSO>& part : manager->Parts()) {
      if (part && part->IsEquipped) return ClickGearButton(part, false);
    }
  }
}

void GearListSelection::SelectSpecialButton(const EventParams& params) {
  if (const auto chassis = params.Find<QZChassisSO>(0)) ClickGearButton(chassis, false);
  // As many ordinary bodies as there are special ones lose their flag, from the start of the list.
  if (!BodySO || !SpecialSO) return;
  const auto bodies = BodySO->Parts();
  const size_t count = std::min(bodies.size(), SpecialSO->Parts().size());
  for (size_t i = 0; i < count; ++i)
    if (bodies[i]) bodies[i]->IsEquipped = false;
}

void GearListSelection::SelectChassisButton() {
  if (!SpecialSO) return;
  // No card is clicked here. With these flags gone IsEquipSpecial answers false, and the next
  // GenerateButtonList stops disabling the other parts; cards already listed keep their state.
  for (const Ref<QZPartSO>& part : SpecialSO->Parts())
    if (part) part->IsEquipped = false;
}

void GearListSelection::OnViaCodeClickGearButton(const EventParams& params) {
  // The second parameter is optional; without it the info button is not clicked.
  if (const auto part = params.Find<QZPartSO>(0)) ClickGearButton(part, params.TryGet<bool>(1).value_or(false));
}

Routine GearListSelection::AutoEquipedSpecial() {
  // The routine may be started at each visit to the special tab, but it acts once for this list.
  if (_isCallOneTimeAutoEquipSpecial || !SpecialSO) co_return;
  Ref<GearButton> card;
  for (const Ref<QZPartSO>& part : SpecialSO->Parts()) {
    // The assignment inside the condition is intended: the search goes on until an equipped part
    // also has a card.
    if (part && part->IsEquipped && (card = CardOf(part))) break;
  }
  if (!card) co_return;
  if (const auto button = card->GetButton()) button->onClick.Raise();
  co_await Seconds(0.01f);
  // The card may have gone during the wait, so it is tested again.
  if (!card) co_return;
  if (const auto equip = card->EquipGearButtonSlot_1()) equip->OnButtonClick();
  // If the card is still the selected one, this second click takes the toggle branch and closes
  // what the first one opened.
  if (const auto button = card->GetButton()) button->onClick.Raise();
  if (const auto sound = SoundManager::Instance()) sound->StopCurrentSFX();
  // Set at the end, so a call that found no equipped special part or no card leaves the chance for
  // a later one.
  _isCallOneTimeAutoEquipSpecial = true;
  GameEventHandler::Invoke(CharacterUIEventCode::OnShowPopup);
  GameEventHandler::Invoke(CharacterUIEventCode::OnHidePowerInfo);
}

bool GearListSelection::IsInView(const Ref<SceneObject>& object) const {
  const auto rect = object ? UiRect::Of(object) : nullptr;
  // Without a scroll view or a rectangle there is nothing to be cut off by, so the object counts
  // as in view.
  if (!scrollRect || !scrollRect->viewport() || !rect) return true;
  const auto view = scrollRect->viewport()->WorldCorners(), item = rect->WorldCorners();
  return item[0].y >= view[0].y - 1.f && item[2].y <= view[2].y + 1.f;
}

bool GearListSelection::IsBetweenPanels(const Ref<SceneObject>& object) const {
  if (!overUpPanel || !overDownPanel || !object) return true;
  // Compares single positions, not edges, and strictly: with the panels at 800 and 200, an object
  // at exactly 200 is outside.
  const float y = object->Position().y;
  return y < overUpPanel->object()->Position().y && y > overDownPanel->object()->Position().y;
}

}  // namespace qz
