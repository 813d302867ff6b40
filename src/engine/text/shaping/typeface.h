#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math/math.h"

namespace engine {

/// A glyph as the shaper places it. Lengths are in ems.
struct ShapedGlyph {
  uint32_t glyph = 0;
  int character = 0;  ///< Index of the character that it shows.
  float advance = 0.f;
  Vec2 offset;
};

/// How much of each pixel a glyph covers, rows from the top.
struct GlyphCoverage {
  int width = 0;
  int height = 0;
  int left = 0;  ///< From the pen to the first column.
  int top = 0;   ///< From the baseline up to the top edge.
  std::vector<uint8_t> pixels;
};

/// One font file: shapes characters into glyphs and rasterises those.
class Typeface {
 public:
  /// Throws when the file is no font.
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface();

  bool Has(char32_t character) const;
  /// The height of capitals, in ems. Lines are centred on it, since fonts' own ascents differ wildly.
  float capHeight() const { return capHeight_; }

  /// Left to right, kerned, without ligatures.
  std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;
  GlyphCoverage Rasterize(uint32_t glyph, int pixelsPerEm) const;

 private:
  struct Handles;

  std::unique_ptr<Handles> handles_;
  float emsPerUnit_ = 0.f;
  float capHeight_ = 0.7f;
};

}  // namespace engine
