#pragma once

#include "engine/content/action_list.h"
#include "engine/core/objects/event.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// A control that is tapped: `Button: Shop.Open`.
class Button : public Control, public ClickHandler {
 public:
  /// Does what a tap does: nothing unless it can be used. `onClick.Raise()` asks no questions.
  virtual void Click();
  void OnPointerClick(const PointerEvent& event) override { Click(); }

  ActionList<> onClick;
  /// Raised instead by a tap while it cannot be used: where a locked control says what opens it.
  Event<> onRefusedClick;

 private:
  ENGINE_TYPE(Button, Control);
};

}  // namespace engine
