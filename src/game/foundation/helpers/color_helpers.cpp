#include "game/foundation/helpers/color_helpers.h"

namespace qz {

bool Approximate(Color a, Color b, bool ignoreAlpha) {
  return Approximately(a.r, b.r) && Approximately(a.g, b.g) && Approximately(a.b, b.b) &&
         (ignoreAlpha || Approximately(a.a, b.a));
}

bool IsEqualTo(Color a, Color b) { return a.WithAlpha(1.f) == b.WithAlpha(1.f); }

Color ToGrayscale(Color color) {
  const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {grey, grey, grey, color.a};
}

// Under a fixed hue and saturation, every channel is proportional to the value.
Color ChangeBrightness(Color color, float brightness) { return (color * brightness).WithAlpha(1.f); }

}  // namespace qz
