/*
 * Raises one of two events for a tap, depending on whether the button can be used.
 */
#include "engine/ui/controls/button.h"

#include "engine/core/reflection/describe.h"

namespace engine {

ENGINE_DESCRIBE(Button) {
  SHORT_FORM(onClick);
  FIELD(onClick);
  ACTION(Click);
}

void Button::Click() {
  if (CanBeUsed()) {
    onClick.Raise();
  } else {
    onRefusedClick.Raise();
  }
}

}  // namespace engine
