#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

/// Cuts what its children draw, and where they can be hit, to its rectangle. The cut stays upright on the canvas.
/// With an image on the same object that fills straight, the cut follows the fill, so a panel that opens by its fill
/// reveals its contents as it goes.
class UiMask final : public UiElement {
 public:
  Insets insets;

  /// The cut, in the object's own space.
  Rect ClipArea() const;

 private:
  ENGINE_TYPE(UiMask, UiElement);
};

}  // namespace engine
