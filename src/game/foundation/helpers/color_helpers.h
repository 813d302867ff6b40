#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Every channel is equal but for rounding.
bool Approximate(Color a, Color b, bool ignoreAlpha = false);
/// Red, green and blue are exactly equal.
bool IsEqualTo(Color a, Color b);
/// Keeps the alpha.
Color ToGrayscale(Color color);
/// Scales the colour's value, also beyond 1. The result is opaque.
Color ChangeBrightness(Color color, float brightness);
inline Color ToTransparent(Color color) { return color.WithAlpha(0.f); }

}  // namespace qz
