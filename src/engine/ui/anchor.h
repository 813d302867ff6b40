#pragma once

#include "engine/core/reflection/codec.h"

namespace engine {

/// The share of its parent that a rectangle is tied to: a point, or a span along which it stretches.
/// Content writes a name (`center`, `top`, `bottomLeft`, `fill`, `fillTop`, `fillRow`...), `[x, y]` or
/// `[minX, minY, maxX, maxY]`.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
  Vec2 pivot{0.5f};  ///< The pivot that suits it: a rectangle anchored `top` hangs by its top edge.
};

/// Distances from four edges, inwards. Content writes one number, `[horizontal, vertical]`,
/// `[left, top, right, bottom]` or a map of some of these four.
struct Insets {
  float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }
  Rect Shrink(const Rect& rect) const { return Rect::FromMinMax(rect.Min() + Low(), rect.Max() - High()); }
};

template <>
struct Codec<Anchor> {
  static void Read(Anchor& anchor, const DataNode& node, ReadContext& context);
};

template <>
struct Codec<Insets> {
  static void Read(Insets& insets, const DataNode& node, ReadContext& context);
};

}  // namespace engine
