/*
 * Paints tileable pattern textures on the CPU. PatternTexture keeps one lazily made texture per
 * pattern for the run; when its pixels are needed, PaintPattern asks SampleOf for a mask and a
 * brightness at each pixel. SampleOf combines the helpers above it: distances to lines, wrapped
 * noise, slabs and cells. Positions and distances are in shares of the texture's side, and the
 * noise and grids repeat over whole sides so that opposite edges meet.
 */
#include "engine/render/texture/patterns.h"

#include "engine/core/run_state.h"
#include "engine/render/scatter.h"
#include "engine/render/texture/texture.h"

namespace engine {
namespace {

// Seams and dots are given as shares of the side, so a new value changes only how finely they are
// drawn.
constexpr int kSide = 128;
constexpr float kTexel = 1.f / kSide;

// A brightness of 1 leaves the colour as it is; PaintPattern halves it when storing it.
struct Sample {
  float mask = 0.f;
  float brightness = 1.f;
};

/// 1 where `distance` is below `limit`, with a smooth edge.
float Within(float distance, float limit) { return Clamp01((limit - distance) / kTexel + 0.5f); }

/// The distance from `x` to the nearest multiple of 1 / `count`.
float ToLine(float x, float count) { return std::abs(x * count - std::round(x * count)) / count; }

/// Within [-1, 1], repeating after `period` cells.
float CellValue(Vec2 cell, Vec2i period, int salt = 0) {
  // `%` keeps the sign of a negative cell, so the period is added and the remainder taken again:
  // cell -1 of 3 gives -1, then 2, the last cell.
  const Vec2i wrapped = (Vec2i(glm::floor(cell)) % period + period) % period;
  // Rows are 64 numbers apart, so cells get distinct numbers while the period is at most 64 wide;
  // the widest here is 16.
  return Scatter(wrapped.x + 64 * wrapped.y, salt);
}

float SmoothNoise(Vec2 p, int cells) {
  const Vec2 at = p * static_cast<float>(cells), f = glm::smoothstep(0.f, 1.f, glm::fract(at));
  // The cell count is also the salt, so the layers of Clouds differ. At the right edge the corner
  // cell wraps to 0, which joins it to the left edge.
  const auto corner = [&](float x, float y) { return CellValue(at + Vec2(x, y), Vec2i(cells), cells); };
  return Lerp(Lerp(corner(0, 0), corner(1, 0), f.x), Lerp(corner(0, 1), corner(1, 1), f.x), f.y);
}

// The weights add up to 1, which keeps the sum within [-1, 1].
float Clouds(Vec2 p) { return SmoothNoise(p, 3) * 0.55f + SmoothNoise(p, 7) * 0.3f + SmoothNoise(p, 16) * 0.15f; }

/// Slabs in rows, each of its own brightness and with a light edge beside the seam.
Sample Slabs(Vec2 p, Vec2i count, float rowShift, float seam) {
  // Each row is shifted by `rowShift` more than the one below. The shifts of all rows must add up
  // to whole slabs for the top to meet the bottom: four rows of bricks at 0.25 make 1, two bricks
  // of 0.5.
  p.x += std::floor(p.y * count.y) * rowShift;
  const float toSeam = std::min(ToLine(p.x, count.x), ToLine(p.y, count.y));
  // The difference of the two bands is 1 only between one and two and a half seam widths from the
  // line.
  const float edge = Within(toSeam, seam * 2.5f) - Within(toSeam, seam);
  return {Within(toSeam, seam), 1.f + 0.03f * CellValue(p * Vec2(count), count) + 0.05f * edge};
}

/// The cells round one point in each square of a grid; `pointOf` places it.
template <class F>
Sample Cells(Vec2 p, Vec2i count, float seam, F pointOf) {
  // `pointOf` is given cells outside the grid too, unwrapped, and must repeat by itself with the
  // period `count`, or the texture's edges will not meet.
  const Vec2 home = glm::floor(p * Vec2(count));
  std::array<Vec2, 9> cells, points;
  size_t nearest = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i] = home + Vec2(i % 3 - 1.f, i / 3 - 1.f);
    points[i] = (cells[i] + pointOf(cells[i])) / Vec2(count);
    if (LengthSquared(points[i] - p) < LengthSquared(points[nearest] - p)) nearest = i;
  }
  float toSeam = 1.f;
  for (size_t i = 0; i < points.size(); ++i) {
    // The nearest point has no direction to itself, and normalising a zero vector would spoil the
    // minimum.
    if (i == nearest) continue;
    // The distance to the line halfway between two points. With the nearest at x = 0, another at
    // 0.2 and `p` at 0.05, it is 0.1 - 0.05 = 0.05.
    toSeam = std::min(toSeam, Dot((points[i] + points[nearest]) * 0.5f - p, Normalized(points[i] - points[nearest])));
  }
  return {Within(toSeam, seam), 1.f + 0.03f * CellValue(cells[nearest], count, 3)};
}

Sample SampleOf(Pattern pattern, Vec2 p) {
  // A reach below 0.5 keeps the point inside its own cell.
  const auto scattered = [](Vec2 cell, int count, float reach) {
    return 0.5f + reach * Vec2(CellValue(cell, Vec2i(count), 1), CellValue(cell, Vec2i(count), 2));
  };
  switch (pattern) {
    case Pattern::None:
      return {};
    case Pattern::Stripes:
      return {Within(ToLine(p.x + p.y, 1), 0.25f)};
    case Pattern::Bands:
      return {Within(ToLine(p.y, 1), 0.25f)};
    case Pattern::Chevrons:
      return {Within(ToLine(p.y + std::abs(p.x - 0.5f), 1), 0.2f)};
    case Pattern::Checker:
      // The difference acts as an exclusive or: 1 where just one of the two bands covers the
      // point, 0 where both or neither do.
      return {std::abs(Within(ToLine(p.x - 0.25f, 1), 0.25f) - Within(ToLine(p.y - 0.25f, 1), 0.25f))};
    case Pattern::Grid:
      return {Within(std::min(ToLine(p.x, 1), ToLine(p.y, 1)), 0.02f)};
    case Pattern::Tiles: {
      Sample tile = Slabs(p, {2, 2}, 0.f, 0.008f);
      tile.brightness += (p.x < 0.5f) == (p.y < 0.5f) ? 0.02f : -0.02f;
      return tile;
    }
    case Pattern::Plates: {
      Sample plate = Slabs(p, {2, 2}, 0.f, 0.008f);
      // Distances to the seams are alike in every corner of a plate, so one rivet at (0.06, 0.06)
      // appears in all four.
      const float rivet = Within(Distance(Vec2(ToLine(p.x, 2), ToLine(p.y, 2)), Vec2(0.06f)), 0.015f);
      return {std::max(plate.mask, rivet * 0.8f), plate.brightness + 0.015f * Clouds(p)};
    }
    case Pattern::Bricks:
      return Slabs(p, {2, 4}, 0.25f, 0.012f);
    case Pattern::Planks: {
      Sample plank = Slabs(p, {1, 4}, 0.25f, 0.008f);
      // Noise squeezed twelvefold in y looks like grain running along x. The factor must be whole
      // for the noise to repeat.
      plank.brightness += 0.025f * SmoothNoise({p.x, p.y * 12.f}, 3);
      return plank;
    }
    case Pattern::Hexagons:
      // Points in alternate rows lie half a cell apart, which makes the cells six-sided. The
      // number of rows must stay even for this to repeat.
      return Cells(p, {3, 4}, 0.009f, [](Vec2 cell) { return Vec2(Repeat(cell.y, 2.f) < 1.f ? 0.25f : 0.75f, 0.5f); });
    case Pattern::Dots:
      return {Within(Length(Vec2(ToLine(p.x - 0.25f, 2), ToLine(p.y - 0.25f, 2))), 0.11f)};
    case Pattern::Tread:
      return {Within(ToLine(p.y + 0.3f * std::abs(p.x - 0.5f), 2), 0.09f)};
    case Pattern::Noise:
      return {Clamp01(0.5f + Clouds(p))};
    case Pattern::Speckles: {
      // A speck stays at least 0.17 / 6, about 0.028, from its cell's border, and its radius is at
      // most 0.02, so only the pixel's own cell needs testing. The smallest radii are negative and
      // leave no speck.
      const Vec2 cell = glm::floor(p * 6.f), speck = (cell + scattered(cell, 6, 0.33f)) / 6.f;
      const float radius = 0.008f + 0.012f * CellValue(cell, Vec2i(6), 4);
      return {std::max(Within(Distance(p, speck), radius), Clamp01(Clouds(p) * 0.6f))};
    }
    case Pattern::Cracks:
      return Cells(p, {3, 3}, 0.007f, [&](Vec2 cell) { return scattered(cell, 3, 0.35f); });
    case Pattern::Waves: {
      const float crest = ToLine(p.y + 0.04f * std::sin(p.x * 4.f * kPi) + 0.05f * SmoothNoise(p, 3), 3);
      return {SmoothStep(1.f, 0.f, crest / 0.07f)};
    }
    case Pattern::Spot:
      return {SmoothStep(1.f, 0.f, Distance(p, Vec2(0.5f)) * 2.f)};
  }
  return {};
}

Bitmap PaintPattern(Pattern pattern) {
  Bitmap pixels(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Half a pixel is added to sample at pixel centres.
      const Sample sample = SampleOf(pattern, (Vec2(x, y) + 0.5f) * kTexel);
      // The spot is a plain texture instead: white, fading out.
      const Color spot = kWhite.WithAlpha(sample.mask * sample.mask);
      // Halving lets a byte hold brightness above 1: the unchanged value 1 is stored as 0.5.
      pixels.SetPixel(x, y, pattern == Pattern::Spot ? spot : Color{sample.mask, sample.brightness / 2.f, 0.f});
    }
  }
  return pixels;
}

struct PatternTextures {
  std::map<Pattern, Ref<Texture>> made;
};

}  // namespace

Ref<Texture> PatternTexture(Pattern pattern) {
  // A reference to the map's entry, so that the assignment below also fills the cache.
  Ref<Texture>& texture = PerRun<PatternTextures>().made[pattern];
  if (!texture) {
    texture = Texture::CreateLazily({kSide, kSide}, [pattern] { return PaintPattern(pattern); },
                                    {.wrap = TextureWrap::Repeat, .mipmaps = true});
  }
  return texture;
}

}  // namespace engine
