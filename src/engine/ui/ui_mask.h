#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

/// Cuts what its children draw, and where they can be hit, to its rectangle. The cut stays upright on the canvas.
class UiMask final : public UiElement {
 public:
  Insets insets;

 private:
  ENGINE_TYPE(UiMask, UiElement);
};

}  // namespace engine
