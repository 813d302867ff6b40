#include "engine/ui/ui_mask.h"

#include "engine/core/describe.h"

namespace engine {

ENGINE_DESCRIBE(UiMask) {
  SHORT_FORM(insets);
  FIELD(insets);
}

}  // namespace engine
