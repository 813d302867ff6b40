/*
 * Steers the more button through two tutorial steps. CheckFTUE runs at each enable and at
 * OnFinishShowEnergyFTUE, and sets the button and the hand from the two flags; a click hides the
 * hand and raises OnClickMoreButton.
 */
#include "game/home/widgets/more_button.h"

#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/tutorial/tutorial_events.h"
#include "game/tutorial/tutorial_flags.h"

namespace qz {

ENGINE_DESCRIBE(MoreButton) {
  FIELD(Equip);
  FIELD(Upgrade);
  FIELD(ftueHand);
  ACTION(CheckFTUE);
  ACTION(HandleOnClick);
}

void MoreButton::OnCreate() {
  button = Get<Button>();
  GameEventHandler::AddActionEvent(FTUEEventCode::OnFinishShowEnergyFTUE, this, &MoreButton::CheckFTUE);
  if (button) button->onClick.Add(this, &MoreButton::HandleOnClick);
}

void MoreButton::OnDestroy() { GameEventHandler::RemoveActionEvent(FTUEEventCode::OnFinishShowEnergyFTUE, this); }

void MoreButton::OnDisable() {
  if (ftueHand) ftueHand->SetActive(false);
}

void MoreButton::CheckFTUE() {
  // Upgrade is tested first: once it is done, the button and the hand stay as they are, whatever
  // Equip says.
  if (IsStepDone(Upgrade)) return;
  if (!IsStepDone(Equip)) {
    if (button) button->SetInteractable(false);
    return;
  }
  if (button) button->SetInteractable(true);
  if (ftueHand) ftueHand->SetActive(true);
}

void MoreButton::HandleOnClick() {
  if (ftueHand) ftueHand->SetActive(false);
  GameEventHandler::Invoke(FTUEEventCode::OnClickMoreButton);
}

}  // namespace qz
