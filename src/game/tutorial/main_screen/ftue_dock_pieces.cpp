/*
 * Four small pieces that react to clicks according to which tutorial steps are done. The PvP hand
 * and the trophy road follow the main button, the highlight follows the character button and lifts
 * its object for a short while, and the step hand looks at its flags once at start and goes away
 * on a click.
 */
#include "game/tutorial/main_screen/ftue_dock_pieces.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/widgets/buttons/multi_image_button.h"
#include "game/home/home_events.h"
#include "game/tutorial/tutorial_flags.h"

namespace qz {

ENGINE_DESCRIBE(FTUEPvpButton) {
  FIELD(ftueHand);
  FIELD(FTUE_Equip);
  FIELD(FTUE_Upgrade);
  FIELD(FTUE_PVP);
}

void FTUEPvpButton::OnCreate() {
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonMain, this, &FTUEPvpButton::OnClickButtonMain);
}

void FTUEPvpButton::OnDestroy() { GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonMain, this); }

void FTUEPvpButton::OnClickButtonMain() {
  if (ftueHand && IsStepDone(FTUE_Equip) && IsStepDone(FTUE_Upgrade) && !IsStepDone(FTUE_PVP))
    ftueHand->SetActive(true);
}

ENGINE_DESCRIBE(FTUETrophyRoad) { FIELD(FTUE_PVP); }

void FTUETrophyRoad::OnCreate() {
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonMain, this, &FTUETrophyRoad::OnClickButtonMain);
}

void FTUETrophyRoad::OnDestroy() { GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonMain, this); }

void FTUETrophyRoad::OnClickButtonMain() {
  if (!IsStepDone(FTUE_PVP)) object()->SetActive(false);
}

ENGINE_DESCRIBE(FTUEHighLightUI) {
  FIELD(isCard);
  FIELD(FTUE_Equip);
  ACTION(AddCanvas);
}

void FTUEHighLightUI::OnCreate() {
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this,
                                   &FTUEHighLightUI::OnClickButtonCharacter);
}

void FTUEHighLightUI::OnDestroy() {
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonCharacter, this);
}

void FTUEHighLightUI::OnClickButtonCharacter() {
  // Cards are not lifted by this click; for them the lift comes through the AddCanvas action.
  if (isCard) return;
  if (IsStepDone(FTUE_Equip)) {
    if (canvas) DestroyComponentNow(canvas);
    // The component removes itself here, so nothing may touch its members afterwards; the return
    // has to follow directly.
    DestroyComponentNow(this);
    return;
  }
  AddCanvas();
}

void FTUEHighLightUI::AddCanvas() {
  // On a second call during a lift the member is already set and its canvas is used again; an
  // object with a canvas of its own leaves the member null.
  if (!canvas && !Get<Canvas>()) canvas = object()->Add<Canvas>();
  if (!canvas) return;  // its own canvas is not the tutorial's to change
  canvas->SetOverridesSorting(true);
  canvas->SetSortingOrder(11);
  Start(DropLift());
}

Routine FTUEHighLightUI::DropLift() {
  co_await Seconds(2.5f);
  if (const auto button = Get<MultiImageButton>()) button->SetInteractable(false);
  if (canvas) DestroyComponentNow(canvas);
  canvas = nullptr;
}

ENGINE_DESCRIBE(FTUEStep) {
  FIELD(_ftuesStep_1);
  FIELD(_ftuesStep_2);
  FIELD(_handFtue);
}

void FTUEStep::OnCreate() {
  if (const auto button = Get<Button>()) button->onClick.Add(this, &FTUEStep::OnClick);
}

void FTUEStep::OnStart() {
  if (!_handFtue) return;
  // Off first, then on only between the two steps: with step 1 done and step 2 open the hand
  // shows, otherwise it stays hidden.
  _handFtue->SetActive(false);
  if (IsStepDone(_ftuesStep_1) && !IsStepDone(_ftuesStep_2)) _handFtue->SetActive(true);
}

void FTUEStep::OnClick() {
  MarkStepDone(_ftuesStep_2);
  if (_handFtue) _handFtue->SetActive(false);  // the step is done: nothing is left to point at
}

}  // namespace qz
