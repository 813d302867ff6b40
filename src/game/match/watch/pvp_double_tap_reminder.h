#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace qz {

class VORoviBase;

/// A reminder of the double tap that backs the robot away: shown as the match starts, hidden after a while or by its
/// button, which also brings it back.
class PvPDoubleTapReminder : public Component {
 public:
  bool IsShowing() const { return isShowing; }
  void SetShowing(bool showing);
  void OnButtonClick();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  ENGINE_TYPE(PvPDoubleTapReminder, Component);
  Routine DelayToClose();

  Ref<Button> button;
  Ref<VORoviBase> panelAnim;
  Ref<VORoviBase> iconAnim;
  float showingDuration = 4.f;  ///< Seconds.
  RoutineHandle delayToCloseReminderCoroutine;
  bool isShowing = false;
};

}  // namespace qz
