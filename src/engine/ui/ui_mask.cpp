/*
 * Shrinks the object's rectangle by the insets and, while an image runs on the same object, cuts
 * it to that image's filled area.
 */
#include "engine/ui/ui_mask.h"

#include "engine/core/reflection/describe.h"
#include "engine/ui/graphics/image.h"

namespace engine {

ENGINE_DESCRIBE(UiMask) {
  SHORT_FORM(insets);
  FIELD(insets);
}

Rect UiMask::ClipArea() const {
  Rect area = insets.Shrink(rect()->LocalRect());
  if (const Ref<Image> image = Get<Image>(); image && image->IsRunning()) {
    area = area.Intersection(image->FilledArea());
  }
  return area;
}

}  // namespace engine
