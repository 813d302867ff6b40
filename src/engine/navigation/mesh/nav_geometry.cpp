#include "engine/navigation/mesh/nav_geometry.h"

#include <algorithm>

namespace engine::nav {
namespace {

/// Adds the half of the convex hull that runs from the first of the sorted points up to, but without, the last.
void AddHalfHull(std::vector<Vec3>& hull, const std::vector<Vec3>& sorted) {
  const size_t first = hull.size();
  for (const Vec3& point : sorted) {
    while (hull.size() >= first + 2 && Cross(hull.back() - hull.end()[-2], point - hull.back()).y <= 0.f)
      hull.pop_back();
    hull.push_back(point);
  }
  hull.pop_back();
}

}  // namespace

Prism Prism::Around(std::span<const Vec3> points, float margin) {
  constexpr int kSides = 8;
  // Far enough out that the octagon's sides, and not only its corners, keep the margin.
  const float reach = margin / std::cos(kPi / kSides);
  Prism prism{.bounds = {points.front()}};
  std::vector<Vec3> spread;
  for (int side = 0; side < kSides; ++side) {
    const float angle = (static_cast<float>(side) + 0.5f) * 2.f * kPi / kSides;
    const Vec3 offset = reach * Vec3(std::cos(angle), 0.f, std::sin(angle));
    for (const Vec3& point : points) prism.bounds.Encapsulate(spread.emplace_back(point + offset));
  }
  std::ranges::sort(spread, {}, [](const Vec3& point) { return std::pair(point.x, point.z); });
  AddHalfHull(prism.outline, spread);
  std::ranges::reverse(spread);
  AddHalfHull(prism.outline, spread);
  return prism;
}

}  // namespace engine::nav
