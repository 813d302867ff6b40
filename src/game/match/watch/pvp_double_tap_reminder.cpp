/*
 * Opens a reminder panel at start, closes it after a delay and lets a button toggle it, with
 * `SetShowing` as the one place that changes the flag and plays the animations.
 */
#include "game/match/watch/pvp_double_tap_reminder.h"

#include "engine/ui/controls/button.h"
#include "game/framework/motion/vorovi.h"

namespace qz {

ENGINE_DESCRIBE(PvPDoubleTapReminder) {
  FIELD(button);
  FIELD(panelAnim);
  FIELD(iconAnim);
  FIELD(showingDuration);
  ACTION(OnButtonClick);
}

void PvPDoubleTapReminder::OnCreate() {
  if (button) button->onClick.Add(this, &PvPDoubleTapReminder::OnButtonClick);
}

void PvPDoubleTapReminder::OnStart() {
  SetShowing(true);
  delayToCloseReminderCoroutine = Start(DelayToClose());
}

Routine PvPDoubleTapReminder::DelayToClose() {
  co_await Seconds(showingDuration);
  if (isShowing) SetShowing(false);
}

void PvPDoubleTapReminder::OnButtonClick() {
  // From the first press the button rules: a timer left running could close a panel just reopened.
  delayToCloseReminderCoroutine.Stop();
  SetShowing(!isShowing);
}

void PvPDoubleTapReminder::SetShowing(bool showing) {
  isShowing = showing;
  if (panelAnim) showing ? panelAnim->Play() : panelAnim->InversePlay();
  if (iconAnim) iconAnim->Play();
}

}  // namespace qz
