#pragma once

#include "engine/content/asset.h"
#include "engine/core/math/math.h"
#include "engine/core/reflection/enum.h"

namespace engine {

ENGINE_ENUM(UiEffect, None, Grey, Flash, Gradient, Pattern, Shine);

/// A special way of drawing a graphic. The fields are read at each drawing, so they can be set or tweened freely.
struct UiLook {
  UiEffect effect = UiEffect::None;

  Color color;              ///< Flash: the colour it blends to. Pattern: the tint.
  float colorWeight = 0.f;  ///< Flash: 0 leaves the graphic, 1 shows only `color`.

  // Gradient: a round glow that multiplies the graphic. Lengths are shares of its rectangle.
  Color insideColor;
  Color outsideColor = kBlack;
  Vec2 center{0.5f};
  Vec2 radius{0.75f};

  // Pattern: the image's sprite, repeated.
  float tileSize = 200.f;  ///< Canvas units.
  Vec2 scroll;             ///< Tiles a second, in real time.

  float rotation = 0.f;  ///< Pattern and Shine: degrees.

  // Shine: a bright band.
  float location = 0.f;  ///< It crosses from 0 to 1, and is out of sight at both.
  float width = 0.25f;   ///< Its share of the way.
  float softness = 1.f;
  float brightness = 1.f;
  float highlight = 1.f;  ///< 1 is white; 0 only brightens the graphic's own colours.
};

/// A `UiLook` that graphics share. To change it for one graphic, give that one a `CloneAsset` of it.
class UiMaterial : public Asset, public UiLook {
 private:
  ENGINE_TYPE(UiMaterial, Asset);
};

}  // namespace engine
