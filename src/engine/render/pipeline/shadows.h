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
  /// `floorHeight` is the lowest that a shadow can fall. Changes the bound target. A map of `slot` 0 is one of the
  /// maps shared by size; other slots, taken in rising order by passes drawn together, each get a map of their own, so
  /// that maps drawn one after another all hold: side by side in one texture, which the driver draws at once.
  static Shadows Draw(const View& view, Vec3 toSun, float distance, const Bounds& casters, float floorHeight,
                      const std::function<void(DrawList&)>& addCasters, int slot = 0);

  /// Binds a stand-in when there is no map.
  void BindMap(int unit) const;

  const gl::DepthTarget* map = nullptr;
  Mat4 worldToMap;                  ///< To the map's place in its texture, which may hold other maps beside it.
  Vec4 part{0.5f, 0.5f, 1.f, 1.f};  ///< The map's middle in its texture, and how many of its widths the texture spans.
  float normalOffset = 0.f;         ///< How far a surface is lifted, so that it does not shade itself.
};

}  // namespace engine
