#pragma once

#include <string_view>

#include "engine/core/math/math.h"

namespace engine {

/// What a picture file says of itself, found without decoding it.
struct PictureHeader {
  Vec2 size;
  Vec4 border;  ///< An SVG's `data-border`: one number, or "left bottom right top".

  /// These throw when the file is not of that kind or has no size.
  static PictureHeader OfSvg(std::string_view text);
  static PictureHeader OfPng(std::string_view bytes);
};

}  // namespace engine
