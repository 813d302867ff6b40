/*
 * Describes every field of `UiLook` for reflection, `effect` included, so a field added there
 * needs its own line here to be described too.
 */
#include "engine/ui/graphics/ui_material.h"

#include "engine/core/reflection/describe.h"

namespace engine {

ENGINE_DESCRIBE(UiMaterial) {
  FOLDER("ui_materials");
  FIELD(effect);
  FIELD(color);
  FIELD(colorWeight);
  FIELD(insideColor);
  FIELD(outsideColor);
  FIELD(center);
  FIELD(radius);
  FIELD(tileSize);
  FIELD(scroll);
  FIELD(rotation);
  FIELD(location);
  FIELD(width);
  FIELD(softness);
  FIELD(brightness);
  FIELD(highlight);
}

}  // namespace engine
