/*
 * Runs two equip lessons as coroutines, both started from the handler of the character button's
 * event. Creation wires the events and stores which part types and parts the lessons teach in
 * per-run state, which the lessons and the static getters then read. Flags decide which lesson a
 * press starts. The lessons guide the player by switching card buttons on and off and by raising
 * tutorial events with the object concerned. Blocker events switch the list's scrolling, and a
 * scroll event brings a given element into focus.
 */
#include "game/tutorial/main_screen/handle_ftue_character_ui.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/shop/initial_weapons_ab_test.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/scroll_focus.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/garage/cards/gear_button.h"
#include "game/garage/gear_list/gear_list_selection.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/garage/tabs/gear_tab_selection.h"
#include "game/home/home_events.h"
#include "game/items/parts/qz_part_so.h"
#include "game/tutorial/tutorial_events.h"
#include "game/tutorial/tutorial_flags.h"

namespace qz {

ENGINE_DESCRIBE(HandleFTUECharacterUI) {
  REQUIRED(gearListSelection);
  REQUIRED(gearTabSelection);
  FIELD(gearListSelectionScrollRect);
  FIELD(PPrefBoolVariable_Equip_1FTUE);
  FIELD(PPrefBoolVariable_UpgradeFTUE);
  FIELD(PPrefBoolVariable_BuildTabFTUE);
  FIELD(PPrefBoolVariable_EquipUpperFTUE);
  FIELD(partEquipFront_FTUE);
  FIELD(partEquipUpper_FTUE);
}

// The choice is written here and lives in per-run storage, so a getter called before any creation
// returns the defaults: Front first, Upper second, and null parts.
void HandleFTUECharacterUI::OnCreate() {
  using H = HandleFTUECharacterUI;
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this, &H::OnBuildEntryPressed);
  GameEventHandler::AddActionEvent(StateBlockBackGroundFTUE::Start, this, &H::OnBlockerStart);
  GameEventHandler::AddActionEvent(StateBlockBackGroundFTUE::End, this, &H::OnBlockerEnd);
  GameEventHandler::AddActionEvent(HandleFTUECharacterUIEvent::ScrollToElement, this, &H::OnScrollToElement);
  // The starting weapons decide which family the first equip teaches: without a front part in the first pack the
  // lessons trade places.
  Lessons& choice = Choice();
  // Types and parts must swap together. With the test active the first lesson is Upper with
  // partEquipUpper_FTUE and the second is Front with partEquipFront_FTUE.
  if (InitialWeaponsABTest::isActive()) {
    choice = {QZPartType::Upper, QZPartType::Front, partEquipUpper_FTUE, partEquipFront_FTUE};
  } else {
    choice = {QZPartType::Front, QZPartType::Upper, partEquipFront_FTUE, partEquipUpper_FTUE};
  }
}

void HandleFTUECharacterUI::OnBuildEntryPressed() {
  // Either flag still open is enough: with the equip step done and the upgrade step not, the first
  // lesson starts again. Stopping the old handle first keeps repeated presses from leaving two
  // copies of the routine running.
  if (!IsStepDone(PPrefBoolVariable_Equip_1FTUE) || !IsStepDone(PPrefBoolVariable_UpgradeFTUE)) {
    firstLesson_.Stop();
    firstLesson_ = Start(FirstLesson());
  }
  // Tested apart from the first lesson, so one press can start both when their flags allow it.
  if (IsStepDone(PPrefBoolVariable_BuildTabFTUE) && !IsStepDone(PPrefBoolVariable_EquipUpperFTUE)) {
    secondLesson_.Stop();
    secondLesson_ = Start(SecondLesson());
  }
}

// More than a lookup: the matching sub-tab also becomes the default reload button. Null entries
// are skipped, and without a match the default stays as it was and the result is null.
Ref<SceneObject> HandleFTUECharacterUI::SubTabOf(QZPartType type) const {
  for (const Ref<GearTabButton>& tab : gearTabSelection->GetAllSubTabButtons()) {
    if (tab && tab->PartType() == type) {
      gearTabSelection->SetDefaultReloadButton(tab);
      return tab->object();
    }
  }
  return nullptr;
}

Routine HandleFTUECharacterUI::FirstLesson() {
  // Called for its side effect alone; the returned object is not needed here.
  SubTabOf(partType_Equip_1());
  while (gearListSelection->GearButtons().empty()) co_await NextFrame();
  co_await Seconds(0.1f);
  // Equipped cards too: only the lesson's part answers.
  const Ref<QZPartSO> part = partEquip1_FTUE();
  // A card without a part, or a lesson part that is null, matches nothing, so its button is
  // switched off.
  for (const Ref<GearButton>& card : gearListSelection->GearButtons()) {
    if (const Ref<Button> button = card ? card->GetButton() : nullptr)
      button->SetInteractable(card->PartSO() && card->PartSO() == part);
  }
}

Routine HandleFTUECharacterUI::SecondLesson() {
  const Ref<SceneObject> tab = SubTabOf(partType_Equip_2());
  GameEventHandler::Invoke(LogFTUEEventCode::StartEquip_2);
  // The event goes out twice: with the sub-tab while the list has no cards to offer, then without
  // an object once it has.
  GameEventHandler::Invoke(FTUEEventCode::OnWaitEquipUpperFTUE, tab);
  while (gearListSelection->UnlockearButtons().empty()) co_await NextFrame();
  GameEventHandler::Invoke(FTUEEventCode::OnWaitEquipUpperFTUE);
  const Ref<GearButton> card = gearListSelection->UnlockearButtons().front();
  if (!card) co_return;
  // The info button stays off until the equip flag is set, and is switched back on below.
  if (card->InfoButton()) card->InfoButton()->SetInteractable(false);
  GameEventHandler::Invoke(FTUEEventCode::OnEquipUpperFTUE, card->object());
  card->StartFTUEEquipUpper();
  while (!IsStepDone(PPrefBoolVariable_EquipUpperFTUE)) co_await NextFrame();
  // The card is tested again because many frames may have passed since it was picked.
  if (card && card->InfoButton()) card->InfoButton()->SetInteractable(true);
  GameEventHandler::Invoke(LogFTUEEventCode::EndEquip_2);
  GameEventHandler::Invoke(FTUEEventCode::OnEquipUpperFTUECompleted);
  co_await NextFrame();
  // The card drew above the list while it was lifted; the list's clipping takes it back in.
  if (const Ref<UiMask> mask = card ? card->object()->GetInParents<UiMask>() : nullptr) {
    mask->SetEnabled(false);
    mask->SetEnabled(true);
  }
}

void HandleFTUECharacterUI::OnBlockerStart() {
  if (gearListSelectionScrollRect) gearListSelectionScrollRect->SetEnabled(false);
}

void HandleFTUECharacterUI::OnBlockerEnd() {
  // Scrolling returns only after the upgrade step; until then the end of a blocker leaves the list
  // fixed.
  if (gearListSelectionScrollRect && IsStepDone(PPrefBoolVariable_UpgradeFTUE))
    gearListSelectionScrollRect->SetEnabled(true);
}

void HandleFTUECharacterUI::OnScrollToElement(const EventParams& params) {
  if (const Ref<SceneObject> element = params.Find<SceneObject>(0)) Start(ScrollToElement(element));
}

// The element is taken by value: the routine outlives the call that started it, and a reference
// could dangle after the first wait.
Routine HandleFTUECharacterUI::ScrollToElement(Ref<SceneObject> element) {
  if (!gearListSelectionScrollRect) co_return;
  FocusOnItem(gearListSelectionScrollRect, UiRect::Of(element));
  // A list built this frame has no height yet: focus again once it has.
  while (element && gearListSelectionScrollRect->content() && gearListSelectionScrollRect->content()->height() <= 0.1f)
    co_await NextFrame();
  // The wait also ends if the element or the content goes away, hence the new test. With a content
  // height of 0 this focus comes frames later; with 800 it follows the first at once.
  if (element) FocusOnItem(gearListSelectionScrollRect, UiRect::Of(element));
}

}  // namespace qz
