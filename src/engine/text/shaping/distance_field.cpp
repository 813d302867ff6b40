/*
 * Computes, for each pixel of a padded glyph, the signed distance to its outline and stores it as
 * a byte. Two grids at full resolution hold squared distances, one to the nearest ink and one to
 * the nearest paper. Both are seeded from the coverage, then spread, and only then subtracted and
 * averaged down to half size.
 */
#include "engine/text/shaping/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFar = 1e12f;

/// Squared distances to a set of seeds, by the lower envelope of parabolas (Felzenszwalb and Huttenlocher).
class DistanceGrid {
 public:
  DistanceGrid(int width, int height, float squared)
      : width_(width), height_(height), cells_(width * height, squared) {}

  float& At(int x, int y) { return cells_[y * width_ + x]; }

  void Spread() {
    const int longest = std::max(width_, height_);
    heights_.resize(longest);
    apexes_.resize(longest);
    starts_.resize(longest + 1);
    // Squared distance is the sum of a vertical and a horizontal square, so the columns can go
    // first and their results serve as seeds for the rows.
    for (int x = 0; x < width_; ++x) SpreadLine(&At(x, 0), width_, height_);
    for (int y = 0; y < height_; ++y) SpreadLine(&At(0, y), 1, width_);
  }

 private:
  void SpreadLine(float* cells, int stride, int count) {
    int last = -1;
    for (int i = 0; i < count; ++i) {
      // A copy, because the cells are overwritten below while the original heights are still
      // needed.
      heights_[i] = cells[i * stride];
      if (heights_[i] >= kFar) continue;
      float start = -kFar;
      for (; last >= 0; --last) {
        const int other = apexes_[last];
        // Where the two parabolas cross: equal heights at 0 and 4 give 16 / 8 = 2. If that is not
        // beyond the start of the last one, the last one is lowest nowhere and is dropped.
        start = (heights_[i] - heights_[other] + float(i * i - other * other)) / float(2 * (i - other));
        if (start > starts_[last]) break;
      }
      apexes_[++last] = i;
      starts_[last] = start;
    }
    // A column without seeds stays far, and the row pass then skips its cells.
    if (last < 0) return;
    for (int i = 0, k = 0; i < count; ++i) {
      while (k < last && starts_[k + 1] < float(i)) ++k;
      cells[i * stride] = heights_[apexes_[k]] + float((i - apexes_[k]) * (i - apexes_[k]));
    }
  }

  int width_;
  int height_;
  std::vector<float> cells_;
  std::vector<float> heights_;
  std::vector<int> apexes_;
  std::vector<float> starts_;
};

}  // namespace

GlyphCoverage MakeDistanceField(const GlyphCoverage& coverage, int reach) {
  if (coverage.pixels.empty()) return {};

  // Start on even coordinates, so that halving keeps the glyph in place.
  const int padLeft = 2 * reach + (coverage.left & 1);
  const int padTop = 2 * reach + (coverage.top & 1);
  // With a reach of 14 and a left of 3, padLeft is 29 and the new left is (3 - 29) / 2 = -13,
  // without a remainder. Sizes round up, so no column or row of ink is lost.
  GlyphCoverage field{(padLeft + coverage.width + 1) / 2 + reach, (padTop + coverage.height + 1) / 2 + reach,
                      (coverage.left - padLeft) / 2, (coverage.top + padTop) / 2};

  DistanceGrid toInk(2 * field.width, 2 * field.height, kFar);
  DistanceGrid toPaper(2 * field.width, 2 * field.height, 0.f);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const uint8_t ink = coverage.pixels[y * coverage.width + x];
      if (ink == 0) continue;
      // A partly covered pixel tells how far from its centre the edge passes.
      const float inside = float(ink) / 255.f - 0.5f;
      // An ink of 51 lies 0.3 outside, which seeds toInk with 0.09 and toPaper with 0. Full ink is
      // no seed for paper at all.
      toInk.At(padLeft + x, padTop + y) = inside < 0.f ? inside * inside : 0.f;
      toPaper.At(padLeft + x, padTop + y) = ink == 255 ? kFar : inside > 0.f ? inside * inside : 0.f;
    }
  }
  toInk.Spread();
  toPaper.Spread();

  field.pixels.reserve(field.width * field.height);
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      float sum = 0.f;
      for (int corner = 0; corner < 4; ++corner) {
        const int fineX = 2 * x + corner % 2;
        const int fineY = 2 * y + corner / 2;
        sum += std::sqrt(toPaper.At(fineX, fineY)) - std::sqrt(toInk.At(fineX, fineY));
      }
      const float inside = sum / 8.f;  // The mean of four, in pixels twice as large.
      field.pixels.push_back(static_cast<uint8_t>(std::clamp(128.f + 127.5f * inside / float(reach), 0.f, 255.f)));
    }
  }
  return field;
}

}  // namespace engine
