#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Camera;
class Renderer;

/// The running renderers and cameras, in the order they were enabled. `PerRun` state.
class Stage {
 public:
  /// Those that have something to draw into, in drawing order.
  std::vector<Ref<Camera>> DrawingCameras() const;
  void UpdateVisibility();
  /// Tells the components of the renderer's object when this is a change.
  static void SetVisible(Renderer& renderer, bool visible);
  static bool CastsShadows(const Renderer& renderer);

  std::vector<Ref<Renderer>> renderers;
  std::vector<Ref<Camera>> cameras;
};

}  // namespace engine
