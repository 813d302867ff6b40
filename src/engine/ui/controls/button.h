#pragma once

#include "engine/content/action_list.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// A control that is tapped: `Button: Shop.Open`.
class Button : public Control, public ClickHandler {
 public:
  /// Does what a tap does: nothing unless it can be used. `onClick.Raise()` asks no questions.
  virtual void Click();
  void OnPointerClick(const PointerEvent& event) override { Click(); }

  ActionList<> onClick;

 private:
  ENGINE_TYPE(Button, Control);
};

}  // namespace engine
