#pragma once

#include <vector>

#include "engine/audio/synth/recipe.h"

namespace engine {

class DataNode;

/// What the layers of one sound share.
struct LayerContext {
  const DataNode& instruments;  ///< Layers by name, for `instrument` to start from.
  const DataNode& patterns;     ///< Notes by name.
  float step;                   ///< Seconds of a pattern's step.
  float loop;                   ///< Seconds; 0 for a sound that ends.
};

/// Reads layers as docs/sound.md describes them, and works out their notes. Throws `DataError`.
std::vector<SoundLayer> ReadLayers(const DataNode& layers, const LayerContext& context);

}  // namespace engine
