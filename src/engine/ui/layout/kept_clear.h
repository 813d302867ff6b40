#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A piece of the interface that words over the game keep off while it shows, as a score at the top of the screen:
/// words kept on the screen move off it, and floating numbers make way for it.
class KeptClear final : public Component {
 public:
  /// Adds where each piece that shows stands on the screen, in pixels, as it stood when first asked for in this frame.
  static void ShownAreas(std::vector<Rect>& into);
  /// What a piece that pops in or out by its scale, standing on `area` of the screen, takes at its full size: its whole
  /// room from the first frame it shows to the last, so that what makes way for it does so once, rather than move as
  /// it grows, or stand where it is about to be. Past its full size, as it overshoots, it takes what it covers. Empty
  /// while it is scaled away.
  static Rect AtFullSize(const SceneObject& piece, const Rect& area);

 private:
  ENGINE_TYPE(KeptClear, Component);
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
