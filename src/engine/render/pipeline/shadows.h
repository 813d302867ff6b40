#pragma once

#include <functional>

#include "engine/render/view.h"

namespace engine {

class DrawList;
namespace gl {
class DepthTarget;
}

/// The sun's shadow map for one view. It is good until the next one is drawn.
struct Shadows {
  /// Fits the map round `casters` where `view` sees them, up to `distance`, and draws what `addCasters` adds.
  /// `floorHeight` is the lowest that a shadow can fall. Changes the bound target.
  static Shadows Draw(const View& view, Vec3 toSun, float distance, const Bounds& casters, float floorHeight,
                      const std::function<void(DrawList&)>& addCasters);

  /// Binds a stand-in when there is no map.
  void BindMap(int unit) const;

  const gl::DepthTarget* map = nullptr;
  Mat4 worldToMap;
  float normalOffset = 0.f;  ///< How far a surface is lifted, so that it does not shade itself.
};

}  // namespace engine
