/*
 * Holds an on/off state that a click flips, and shows it by activating one of two optional
 * objects, with listeners told only by SetOn.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/core/reflection/describe.h"

namespace engine {

ENGINE_DESCRIBE(Toggle) {
  FIELD_AS(isOn_, "isOn");
  FIELD_AS(whenOn_, "whenOn");
  FIELD_AS(whenOff_, "whenOff");
  FIELD(onChanged);
  ACTION(SetOn);
}

void Toggle::SetOn(bool on) {
  if (on == isOn_) return;
  SetOnSilently(on);
  onChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
  isOn_ = on;
  if (whenOn_) whenOn_->SetActive(on);
  if (whenOff_) whenOff_->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (CanBeUsed()) SetOn(!isOn_);
}

void Toggle::OnEnable() {
  Base::OnEnable();
  // Brings both objects into line with the stored state without telling listeners.
  SetOnSilently(isOn_);
}

}  // namespace engine
