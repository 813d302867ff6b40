#include "engine/ui/controls/button.h"

#include "engine/core/describe.h"

namespace engine {

ENGINE_DESCRIBE(Button) {
  SHORT_FORM(onClick);
  FIELD(onClick);
  ACTION(Click);
}

void Button::Click() {
  if (CanBeUsed()) onClick.Raise();
}

}  // namespace engine
