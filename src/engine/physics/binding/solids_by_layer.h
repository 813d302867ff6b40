#pragma once

#include <array>
#include <vector>

#include "engine/scene/layers.h"

namespace engine::physics {

struct Solid;

/// The solids of enabled colliders, by layer. A query on a few sparse layers walks these lists instead of the
/// bounds tree, most of whose leaves would be on other layers.
class SolidsByLayer {
 public:
  static SolidsByLayer& Get();

  void Add(Solid& solid);
  void Remove(Solid& solid);
  /// After the solid's layer has changed from `from`; nothing when it is not listed there.
  void Moved(Solid& solid, int from);

  size_t CountOn(LayerMask layers) const;
  const std::vector<Solid*>& On(int layer) const { return lists_.at(layer); }

 private:
  std::array<std::vector<Solid*>, kLayerCount> lists_;
};

}  // namespace engine::physics
