#include "engine/text/shaping/glyph_atlas.h"

#include "engine/render/texture/texture.h"
#include "engine/text/shaping/distance_field.h"

namespace engine {
namespace {

constexpr int kPixelsPerEm = 64;
constexpr int kPageSide = 2048;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Typeface& face, uint32_t glyph) {
  const auto [entry, isNew] = entries_.try_emplace({&face, glyph});
  if (isNew) entry->second = Add(face, glyph);
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Typeface& face, uint32_t glyph) {
  const GlyphCoverage field =
      MakeDistanceField(face.Rasterize(glyph, 2 * kPixelsPerEm), RoundToInt(kReach * kPixelsPerEm));
  if (field.pixels.empty() || std::max(field.width, field.height) > kPageSide) return {};

  Bitmap bitmap(field.width, field.height, 1);
  for (int y = 0; y < field.height; ++y) {
    std::copy_n(&field.pixels[y * field.width], field.width, bitmap.At(0, field.height - 1 - y));
  }
  const Vec2i size = bitmap.Size();
  const Vec2i corner = Reserve(size);
  page_->Write(corner, std::move(bitmap));

  const auto scaled = [size](Vec2i min, float unit) {
    return Rect::FromMinMax(Vec2(min) / unit, Vec2(min + size) / unit);
  };
  return {page_, scaled({field.left, field.top - field.height}, kPixelsPerEm), scaled(corner, kPageSide)};
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
  if (cursor_.x + size.x > kPageSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  if (!page_ || cursor_.y + size.y > kPageSide) {
    page_ = Texture::CreateBlank(Vec2i(kPageSide), 1);
    cursor_ = {0, 0};
    shelfHeight_ = 0;
  }
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return std::exchange(cursor_, cursor_ + Vec2i(size.x, 0));
}

}  // namespace engine
