/*
 * Gives shapes their default mass properties, the shared sweep and the nearest-point geometry. The
 * sweep relies on DistanceTo alone unless a shape answers rays itself; for a triangle that leads
 * through NearestOnFace to NearestOnEdge.
 */
#include "engine/physics/collision/shape.h"

#include <algorithm>

namespace engine::physics {

float Shape::Volume() const {
  const Vec3 size = bounds_.max - bounds_.min;
  return size.x * size.y * size.z;
}

Vec3 Shape::UnitInertia() const {
  const Vec3 squares = bounds_.HalfSize() * bounds_.HalfSize();
  // Half sizes of 1, 2 and 3 give (4 + 9) / 3 about x, as for a solid box.
  return Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y) / 3.f;
}

// The distance to a convex shape is convex along a line, so stepping to where the present slope would reach zero
// never overshoots, and lands on a flat face at once.
std::optional<SurfaceDistance> ConvexShape::Cast(const Sweep& sweep) const {
  constexpr int kMostSteps = 32;
  constexpr float kArrived = 1e-4f;
  if (std::optional<SurfaceDistance> hit; sweep.radius == 0.f && CastRay(sweep, hit)) return hit;
  float travelled = 0.f;
  for (int step = 0; step < kMostSteps; ++step) {
    const SurfaceDistance surface = DistanceTo(sweep.origin + sweep.direction * travelled);
    const float gap = surface.distance - sweep.radius;
    const float slope = -glm::dot(surface.normal, sweep.direction);
    // Tested before the slope, so a sweep that starts overlapping stops at 0 even when it is
    // moving away.
    if (gap < kArrived) return SurfaceDistance{travelled, surface.normal};
    if (slope <= 1e-6f) return std::nullopt;
    // At distance 5 from a flat face, with radius 0.5 and slope 0.6, the step is 4.5 / 0.6 = 7.5,
    // which leaves a gap of 0.
    travelled += gap / slope;
    if (travelled > sweep.length) return std::nullopt;
  }
  return std::nullopt;
}

Aabb BoundsOf(std::span<const Vec3> points) {
  if (points.empty()) return {};
  Aabb bounds{points.front(), points.front()};
  for (const Vec3& point : points) bounds = bounds.Joined({point, point});
  return bounds;
}

void AppendFan(const Polygon& face, std::vector<Vec3>& corners) {
  // A face of n corners gives n - 2 triangles; a point or an edge gives none.
  for (int i = 2; i < face.count; ++i) corners.insert(corners.end(), {face[0], face[i - 1], face[i]});
}

Vec3 NearestOnEdge(Vec3 from, Vec3 to, Vec3 point) {
  const Vec3 edge = to - from;
  const float squaredLength = glm::dot(edge, edge);
  if (squaredLength == 0.f) return from;
  return from + edge * std::clamp(glm::dot(point - from, edge) / squaredLength, 0.f, 1.f);
}

Vec3 NearestOnFace(std::span<const Vec3> corners, Vec3 normal, Vec3 point) {
  // The foot on the plane stands unless the point lies beyond some edge. Past a corner it can be
  // beyond two, and the nearer edge wins. There must be at least one corner.
  Vec3 nearest = point - normal * glm::dot(point - corners.front(), normal);
  float least = kInfinity;
  Vec3 from = corners.back();
  for (const Vec3& to : corners) {
    const bool beyondEdge = glm::dot(glm::cross(to - from, point - from), normal) < 0.f;
    if (beyondEdge) {
      const Vec3 onEdge = NearestOnEdge(from, to, point);
      if (const float distance = glm::distance(onEdge, point); distance < least) {
        least = distance;
        nearest = onEdge;
      }
    }
    from = to;
  }
  return nearest;
}

}  // namespace engine::physics
