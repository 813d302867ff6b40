#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math/math.h"

namespace engine {

/// A corner of an interface quad, laid out as the GPU reads it. Which fields count depends on the `UiShade`.
struct UiVertex {
  Vec2 position;  ///< In the graphic's own space: canvas units from its pivot, +y up.
  Vec2 uv;        ///< Picture and Glyph: texture coordinates. Shape: units from the shape's centre.
  Color color;
  float edge = 0.f;      ///< Glyph: the distance value drawn as the edge (0.5; less is fatter). Shape: corner radius.
  float softness = 0.f;  ///< Width of the edge's blur, in the unit of `edge`.
  float ring = 0.f;      ///< Shape: only this much of the rim is drawn; 0 fills it.
  Vec2 core;             ///< Shape: half its size, less the radius.
  Vec2 effect;           ///< Filled in for the material while drawing.
};

/// Bottom left, top left, top right, bottom right. Any convex outline serves; a triangle repeats a corner.
using UiQuad = std::array<UiVertex, 4>;

/// The points p with Dot(p, normal) >= offset.
struct HalfPlane {
  Vec2 normal;
  float offset = 0.f;

  static HalfPlane Through(Vec2 point, Vec2 normal) { return {normal, point.x * normal.x + point.y * normal.y}; }
  float Depth(Vec2 point) const { return point.x * normal.x + point.y * normal.y - offset; }
};

/// The four half planes whose overlap is `rect`.
std::array<HalfPlane, 4> SidesOf(const Rect& rect);

/// Appends to `out` the part of `quad` that lies inside all of `planes` (at most four).
void ClipQuad(const UiQuad& quad, std::span<const HalfPlane> planes, std::vector<UiQuad>& out);

/// The smallest rectangle around some quads; `quads` is not empty.
Rect BoundsOf(std::span<const UiQuad> quads);

}  // namespace engine
