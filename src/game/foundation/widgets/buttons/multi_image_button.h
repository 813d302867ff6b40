#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "game/foundation/prelude.h"

namespace engine {
class Graphic;
}

namespace qz {

/// The graphics that a `MultiImageButton` tints together.
class MultiImageTargetGraphics : public Component {
 public:
  const std::vector<Ref<Graphic>>& GetTargetGraphics() const { return targetGraphics; }

 private:
  ENGINE_TYPE(MultiImageTargetGraphics, Component);

  std::vector<Ref<Graphic>> targetGraphics;
};

/// A button that tints several graphics with its state, in place of one.
class MultiImageButton : public Button {
 protected:
  void ShowState(ControlState state, bool instant) override;

 private:
  ENGINE_TYPE(MultiImageButton, Button);

  std::vector<Ref<Graphic>> graphics;
  Ref<MultiImageTargetGraphics> targetGraphics;  ///< Its own object's when not given.
};

}  // namespace qz
