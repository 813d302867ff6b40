/*
 * Keeps one distance field per pair of face and glyph, made on first request and packed into
 * shared texture pages. A request looks in the map, and on a miss the glyph is rasterized,
 * converted, given room on a shelf and written to the page. Entries hold their own page, so
 * starting a new one leaves earlier glyphs valid.
 */
#include "engine/text/shaping/glyph_atlas.h"

#include "engine/render/texture/texture.h"
#include "engine/text/shaping/distance_field.h"

namespace engine {
namespace {

constexpr int kPixelsPerEm = 64;
/// The game's fonts at every size fill some 250 rows of a page, so pages are an eighth of a square's height.
constexpr Vec2i kPageSize{2048, 512};

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Typeface& face, uint32_t glyph) {
  const auto [entry, isNew] = entries_.try_emplace({&face, glyph});
  // A glyph without ink is stored as an empty entry too, so it is not rasterized again. References
  // into a map survive later insertions, so callers may hold the result.
  if (isNew) entry->second = Add(face, glyph);
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Typeface& face, uint32_t glyph) {
  const GlyphCoverage field =
      MakeDistanceField(face.Rasterize(glyph, 2 * kPixelsPerEm), RoundToInt(kReach * kPixelsPerEm));
  if (field.pixels.empty() || field.width > kPageSize.x || field.height > kPageSize.y) return {};

  Bitmap bitmap(field.width, field.height, 1);
  for (int y = 0; y < field.height; ++y) {
    // The field has its top row first and the bitmap its bottom row, so the rows are flipped.
    std::copy_n(&field.pixels[y * field.width], field.width, bitmap.At(0, field.height - 1 - y));
  }
  const Vec2i size = bitmap.Size();
  const Vec2i corner = Reserve(size);
  page_->Write(corner, std::move(bitmap));

  const auto scaled = [size](Vec2i min, Vec2 unit) {
    return Rect::FromMinMax(Vec2(min) / unit, Vec2(min + size) / unit);
  };
  return {page_, scaled({field.left, field.top - field.height}, Vec2(kPixelsPerEm)), scaled(corner, Vec2(kPageSize))};
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
  // The next shelf starts above the tallest glyph of this one; the exchange also resets the height
  // for the new shelf.
  if (cursor_.x + size.x > kPageSize.x) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  if (!page_ || cursor_.y + size.y > kPageSize.y) {
    page_ = Texture::CreateBlank(kPageSize, 1);
    cursor_ = {0, 0};
    shelfHeight_ = 0;
  }
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return std::exchange(cursor_, cursor_ + Vec2i(size.x, 0));
}

}  // namespace engine
