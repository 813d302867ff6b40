#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// The size of a texture, square, custom or that of the screen.
class TextureSize {
 public:
  ENGINE_RECORD(TextureSize);

  /// A square size is its side in pixels.
  enum class TextureSizeOption {
    Texture128x128 = 128,
    Texture256x256 = 256,
    Texture512x512 = 512,
    Texture1024x1024 = 1024,
    Texture2048x2048 = 2048,
    Texture4096x4096 = 4096,
    TextureFullscreen = -1,
    CustomSize = 0,
  };

  TextureSize() = default;
  TextureSize(int width, int height) : m_Width(width), m_Height(height) {}
  /// `CustomSize` is refused: give the width and height instead.
  explicit TextureSize(TextureSizeOption option);

  /// A full-screen size follows the screen.
  int width() const;
  int height() const;
  Vec2i sizeAsVector2() const { return {width(), height()}; }

 private:
  int m_Width = 0;
  int m_Height = 0;
  TextureSizeOption m_OptionValue = TextureSizeOption::CustomSize;
};

}  // namespace qz
