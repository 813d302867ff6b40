/*
 * Cuts quads by half planes and measures their bounds. ClipQuad drops a quad that lies wholly
 * outside one plane, passes on an uncut one as it is, and otherwise trims a polygon by one plane
 * after another before splitting it into quads again.
 */
#include "engine/ui/drawing/ui_quad.h"

#include <algorithm>

namespace engine {
namespace {

/// A quad gains at most one corner from each cut; a concave one may gain two.
struct Polygon {
  std::array<UiVertex, 12> corners;
  size_t count = 0;

  void Add(const UiVertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }
};

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
  // Edge, softness, ring and core keep the values of `a`; the shader reads them flat, so they
  // should be equal at all corners of a quad.
  UiVertex mixed = a;
  mixed.position += (b.position - a.position) * t;
  mixed.uv += (b.uv - a.uv) * t;
  mixed.effect += (b.effect - a.effect) * t;
  mixed.color = Lerp(a.color, b.color, t);
  return mixed;
}

Polygon Cut(const Polygon& polygon, const HalfPlane& plane) {
  Polygon kept;
  for (size_t i = 0; i < polygon.count; ++i) {
    const UiVertex& from = polygon.corners[i];
    const UiVertex& to = polygon.corners[(i + 1) % polygon.count];
    const float fromDepth = plane.Depth(from.position);
    const float toDepth = plane.Depth(to.position);
    if (fromDepth >= 0.f) kept.Add(from);
    // Depths of 3 and -1 cross at t = 3 / 4. The strict test leaves out a corner exactly on the
    // line, which was already kept as itself and would otherwise appear twice.
    if (fromDepth * toDepth < 0.f) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

}  // namespace

std::array<HalfPlane, 4> SidesOf(const Rect& rect) {
  // The far sides are negated to fit the >= form: x = 10 and width = 30 give -x >= -40, that is x
  // <= 40.
  return {{{{1.f, 0.f}, rect.x},
           {{-1.f, 0.f}, -(rect.x + rect.width)},
           {{0.f, 1.f}, rect.y},
           {{0.f, -1.f}, -(rect.y + rect.height)}}};
}

void ClipQuad(const UiQuad& quad, std::span<const HalfPlane> planes, std::vector<UiQuad>& out) {
  bool crossed = false;
  for (const HalfPlane& plane : planes) {
    const auto outside =
        std::ranges::count_if(quad, [&](const UiVertex& corner) { return plane.Depth(corner.position) < 0.f; });
    if (outside == 4) return;
    crossed |= outside > 0;
  }
  if (!crossed) return out.push_back(quad);

  Polygon polygon;
  for (const UiVertex& corner : quad) polygon.Add(corner);
  for (const HalfPlane& plane : planes) polygon = Cut(polygon, plane);
  const auto& corners = polygon.corners;
  // A fan around corner 0, two triangles to a quad. Five corners give 0 1 2 3 and 0 3 4 4, the
  // last one repeated to fill the quad.
  for (size_t i = 1; i + 1 < polygon.count; i += 2) {
    out.push_back({corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]});
  }
}

Rect BoundsOf(std::span<const UiQuad> quads) {
  Vec2 low = quads[0][0].position;
  Vec2 high = low;
  for (const UiQuad& quad : quads) {
    for (const UiVertex& corner : quad) {
      low = glm::min(low, corner.position);
      high = glm::max(high, corner.position);
    }
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
