#include "engine/render/texture/sprite_atlas.h"

#include <cstring>

namespace engine {
namespace {

/// A page is as wide as a texture should be, and a quarter of that tall: a battle's and the main screen's pictures fill
/// under a quarter of a square page, and each square one would take 16 MB of the driver's memory.
constexpr Vec2i kPageSize{2048, 1024};

/// Repeats the outermost pixels once more, so that filtering does not reach the neighbours.
Bitmap Padded(const Bitmap& picture) {
  Bitmap padded(picture.width + 2, picture.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    const int row = Clamp(y - 1, 0, picture.height - 1);
    std::memcpy(padded.At(0, y), picture.At(0, row), 4);
    std::memcpy(padded.At(1, y), picture.At(0, row), picture.width * 4);
    std::memcpy(padded.At(padded.width - 1, y), picture.At(picture.width - 1, row), 4);
  }
  return padded;
}

}  // namespace

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(Vec2i size) {
  for (Shelf& shelf : shelves_) {
    if (size.y <= shelf.height && size.y * 3 > shelf.height * 2 && shelf.usedWidth + size.x <= kPageSize.x)
      return shelf;
  }
  int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (!page_ || top + size.y > kPageSize.y) {
    page_ = Texture::CreateBlank(kPageSize);
    shelves_.clear();
    top = 0;
  }
  return shelves_.emplace_back(Shelf{top, size.y, 0});
}

SpriteImage SpriteAtlas::Add(Vec2i size, Texture::Painter paint) {
  Shelf& shelf = ShelfFor(size + 2);
  const Vec2i corner(shelf.usedWidth, shelf.y);
  shelf.usedWidth += size.x + 2;
  page_->WriteLazily(corner, [paint = std::move(paint)] { return Padded(paint()); });
  const Vec2 min = Vec2(corner + 1) / Vec2(kPageSize);
  return {page_, Rect::FromMinMax(min, min + Vec2(size) / Vec2(kPageSize))};
}

}  // namespace engine
