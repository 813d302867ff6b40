#include "engine/core/math/noise.h"

#include "engine/core/math/math.h"
#include "engine/core/math/random.h"

namespace engine {
namespace {

constexpr float kDiagonal = std::numbers::sqrt2_v<float> / 2.f;

/// The height at `offset` of the slope that a lattice point owns.
float SlopeAt(uint32_t column, uint32_t row, Vec2 offset) {
  // No slope lies along an axis, or noise read along the other one would have flat stretches.
  constexpr float kLong = 0.92388f, kShort = 0.38268f;
  const uint64_t bits = RandomSource(uint64_t{column} << 32 | row).NextBits();
  const Vec2 slope = bits & 1 ? Vec2(kLong, kShort) : Vec2(kShort, kLong);
  return Dot(slope * Vec2(bits & 2 ? 1.f : -1.f, bits & 4 ? 1.f : -1.f), offset);
}

float Fade(float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); }

}  // namespace

float PerlinNoise(float x, float y) {
  const uint32_t column = FloorToInt(x), row = FloorToInt(y);
  const Vec2 offset = glm::fract(Vec2(x, y));
  const auto alongRow = [&](uint32_t dy) {
    return Lerp(SlopeAt(column, row + dy, offset - Vec2(0, dy)), SlopeAt(column + 1, row + dy, offset - Vec2(1, dy)),
                Fade(offset.x));
  };
  return Clamp01(0.5f + Lerp(alongRow(0), alongRow(1), Fade(offset.y)) * kDiagonal);
}

}  // namespace engine
