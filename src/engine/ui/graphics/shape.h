#pragma once

#include <optional>

#include "engine/core/objects/object.h"
#include "engine/ui/drawing/ui_mesh.h"

namespace engine {

/// A rounded rectangle drawn without a sprite, sharp at any size. All but the shadow stay inside the rectangle.
/// Lengths are canvas units. Colours that are not given follow the image's colour.
struct Shape {
  ENGINE_RECORD(Shape);

  float radius = 0.f;                ///< At most half the shorter side counts, so a large one gives a pill or a disc.
  float gradient = 0.f;              ///< How much lighter the top is, and darker the bottom; 0.15 is soft.
  std::optional<Color> bottomColor;  ///< In place of `gradient`: from the image's colour down to this one.
  float gloss = 0.f;                 ///< Opacity of a white sheen on the upper half.
  float lip = 0.f;                   ///< Height of a darker bottom edge.
  std::optional<Color> lipColor;
  float outline = 0.f;
  std::optional<Color> outlineColor;  ///< A very dark shade, unless it is hollow.
  bool hollow = false;                ///< Draws only the outline.
  float shadow = 0.f;                 ///< How far the shadow blurs.
  Vec2 shadowOffset{0.f, -8.f};
  Color shadowColor{0.f, 0.f, 0.f, 0.4f};

  void AddTo(UiMesh& mesh, const Rect& rect, Color color) const;
};

}  // namespace engine
