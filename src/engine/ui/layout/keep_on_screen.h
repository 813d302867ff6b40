#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Moves a world canvas's object, as little as it can, so that its words, or else its rectangle, stand wholly on the
/// main camera's screen: words that float over something at the edge are not cut off.
class KeepOnScreen final : public Component {
 private:
  ENGINE_TYPE(KeepOnScreen, Component);
  void OnDisable() override;
  void OnLateFrame() override;

  float margin_ = 0.02f;  ///< Kept free at each edge, as a share of the screen's width.

  Vec3 placed_;  ///< Where it put its object last, to tell whether another has moved it since.
  Vec3 shift_;   ///< What it added then.
};

}  // namespace engine
