#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Moves a world canvas's object, as little as it can, so that its words, or else its rectangle, stand wholly on the
/// main camera's screen and off the interface kept clear (`KeptClear`): words that float over something at the edge are
/// not cut off, nor hidden behind a score at the top; words too large for the screen shrink to fit it.
class KeepOnScreen final : public Component {
 private:
  ENGINE_TYPE(KeepOnScreen, Component);
  void OnDisable() override;
  void OnLateFrame() override;
  /// The least move in screen pixels that takes words standing there off every piece kept clear (as listed this frame),
  /// the margin away, and keeps them on the screen; none when they are clear already or no such move is found.
  Vec2 OffKept(const Rect& words, Vec2 screen, float margin) const;

  float margin_ = 0.02f;  ///< Kept free at each edge, as a share of the screen's width.

  Vec3 placed_;             ///< Where it put its object last, to tell whether another has moved it since.
  Vec3 shift_;              ///< What it added then.
  Vec3 ownScale_{1.f};      ///< Its scale before it shrank words too large for the screen.
  Vec3 shrunk_{0.f};        ///< The scale it set then.
  std::vector<Rect> kept_;  ///< Kept between frames for its room.
};

}  // namespace engine
