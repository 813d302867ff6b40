#pragma once

#include "engine/render/texture/sprite.h"

namespace engine {

/// Packs small pictures onto shared textures, so that a screen of icons takes few draws. `PerRun` state.
class SpriteAtlas {
 public:
  static constexpr int kLongestSide = 256;

  SpriteImage Add(Vec2i size, Texture::Painter paint);

 private:
  /// A row of pictures of about one height.
  struct Shelf {
    int y, height, usedWidth;
  };

  Shelf& ShelfFor(Vec2i size);

  Ref<Texture> page_;
  std::vector<Shelf> shelves_;
};

}  // namespace engine
