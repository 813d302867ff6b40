/*
 * Adds hold and release events to a plain button, with isHolding telling OnDisable whether a
 * release is still owed.
 */
#include "game/robot/controls/hold_button.h"

namespace qz {

ENGINE_DESCRIBE(HoldButton) {}

void HoldButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  isHolding = true;
  OnButtonHold.Raise();
}

void HoldButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  isHolding = false;
  OnButtonRelease.Raise();
}

void HoldButton::OnDisable() {
  Button::OnDisable();
  // Reading and clearing in one step keeps a repeated switch-off from raising a second release.
  if (!std::exchange(isHolding, false)) return;
  OnButtonRelease.Raise();
}

}  // namespace qz
