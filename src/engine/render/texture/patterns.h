#pragma once

#include "engine/render/materials/surface.h"

namespace engine {

/// The pattern's texture: red is the share of the pattern's colour, and green a brightness with 0.5 as unchanged.
Ref<Texture> PatternTexture(Pattern pattern);

}  // namespace engine
