#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_mask.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Switches off the canvases and masks below a hidden panel, so that it costs no drawing or clipping.
class UIOptimizer : public Component {
 public:
  /// Collects the canvases and masks on and below its object, inactive ones included, that are enabled now.
  void Init();
  void DisableUnnecessary();
  void EnableAll();

 private:
  ENGINE_TYPE(UIOptimizer, Component);

  std::vector<Ref<Canvas>> _allCanvasInChildren;
  std::vector<Ref<UiMask>> _allRectMask2DInChildren;
  bool _isEnabled = true;
};

}  // namespace qz
