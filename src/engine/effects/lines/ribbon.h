#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// `Stretch` lays the texture once along the whole length; `Tile` repeats it every unit, counted from the start.
ENGINE_ENUM(RibbonTexture, Stretch, Tile);

/// A point on the centre line of a ribbon, in the world.
struct RibbonPoint {
  Vec3 position;
  float width = 1.f;
  Color color;
};

/// How a ribbon is laid.
struct RibbonStyle {
  bool loop = false;
  RibbonTexture texture = RibbonTexture::Stretch;
  std::optional<Vec3> normal;  ///< The way it faces; towards the eye when there is none.
};

/// The quads of a band with mitred corners. Points that repeat the one before are passed over.
std::vector<DrawVertex> BuildRibbon(std::span<const RibbonPoint> points, const RibbonStyle& style, Vec3 eye);

}  // namespace engine
