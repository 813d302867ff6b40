#pragma once

#include "engine/text/shaping/typeface.h"

namespace engine {

/// Turns a glyph's coverage into distances to its edge, at half the resolution and with a border of `reach` pixels:
/// 128 on the edge, 255 at `reach` pixels inside and 0 at as many outside.
GlyphCoverage MakeDistanceField(const GlyphCoverage& coverage, int reach);

}  // namespace engine
