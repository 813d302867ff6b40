#pragma once

#include "engine/ui/controls/button.h"
#include "game/foundation/prelude.h"

namespace qz {

/// A button that is held down. Every hold ends with a release, also when the button is switched off under the finger.
class HoldButton : public Button {
 public:
  bool IsHolding() const { return isHolding; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Event<> OnButtonHold;
  Event<> OnButtonRelease;

 private:
  ENGINE_TYPE(HoldButton, Button);
  void OnDisable() override;

  bool isHolding = false;
};

}  // namespace qz
