/*
 * Describes the modifier's and the volume's fields for reflection, with `area` as the modifier's
 * short form.
 */
#include "engine/navigation/nav_modifier.h"

#include "engine/core/reflection/describe.h"

namespace engine {

ENGINE_DESCRIBE(NavModifier) {
  SHORT_FORM(area);
  FIELD(exclude);
  FIELD(area);
}

ENGINE_DESCRIBE(NavVolume) {
  FIELD(center);
  FIELD(size);
  FIELD(area);
}

}  // namespace engine
