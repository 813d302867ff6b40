#include "engine/physics/collision/manifold.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/collision/box_shape.h"
#include "engine/physics/collision/separation.h"

namespace engine::physics {
namespace {

/// A moving shape slides over seams and lips up to this high instead of stopping at them.
constexpr float kLip = 0.08f;

/// No point of one shape moves farther than this against the other.
float Travel(const Path& a, const Path& b) {
  const Vec3 shift = (a.to.position - a.from.position) - (b.to.position - b.from.position);
  return glm::length(shift) + a.turn * a.shape->Reach() + b.turn * b.shape->Reach();
}

/// How many places to look at so that neither shape can skip the other.
int LookCount(const Path& a, const Path& b, float travel) {
  constexpr float kMostLooks = 32.f;
  if (!a.continuous && !b.continuous) return 1;
  const float spacing = std::max(a.shape->Thickness() + b.shape->Thickness(), 0.1f);
  return static_cast<int>(std::clamp(std::ceil(travel / spacing), 1.f, kMostLooks));
}

Pose PoseAt(const Path& path, int look, int looks) {
  return look == looks ? path.to : Blend(path.from, path.to, static_cast<float>(look) / static_cast<float>(looks));
}

/// Fills `face` with the shape's world face toward `direction`, padding included, and returns its normal.
Vec3 WorldFace(const Placed& placed, Vec3 direction, Polygon& face) {
  const glm::mat3 axes = glm::mat3_cast(placed.pose.rotation);
  const Vec3 offset = placed.pose.position + direction * placed.shape.rounding();
  if (placed.shape.kind() == ConvexShape::Kind::Box) {
    return axes * static_cast<const BoxShape&>(placed.shape).PlacedFaceToward(direction * axes, axes, offset, face);
  }
  Polygon local;
  const Vec3 normal = placed.shape.FaceToward(direction * axes, local);
  for (int i = 0; i < local.count; ++i) face.Add(offset + axes * local[i]);
  return axes * normal;
}

/// Cuts off what lies behind the plane, into `kept`. False, leaving `kept` as it was, if nothing lies behind it.
bool Clip(const Polygon& polygon, Vec3 planePoint, Vec3 inward, Polygon& kept) {
  std::array<float, Polygon::kCapacity> heights;
  bool cut = false;
  for (int i = 0; i < polygon.count; ++i) {
    heights[i] = glm::dot(polygon[i] - planePoint, inward);
    cut = cut || heights[i] < 0.f;
  }
  if (!cut) return false;
  kept.count = 0;
  for (int i = 0, previous = polygon.count - 1; i < polygon.count; previous = i++) {
    const bool edgeAlreadySeen = polygon.count == 2 && i == 1;
    if ((heights[i] < 0.f) != (heights[previous] < 0.f) && !edgeAlreadySeen) {
      kept.Add(glm::mix(polygon[previous], polygon[i], heights[previous] / (heights[previous] - heights[i])));
    }
    if (heights[i] >= 0.f) kept.Add(polygon[i]);
  }
  return true;
}

/// The deepest of the points, and those that span the most area with it.
std::array<int, Manifold::kMostPoints> ChooseFour(const Polygon& points, std::span<const float> distances,
                                                  Vec3 normal) {
  const auto best = [&](auto score) {
    int chosen = 0;
    for (int i = 1; i < points.count; ++i) chosen = score(i) > score(chosen) + 1e-4f ? i : chosen;
    return chosen;
  };
  const int deepest = best([&](int i) { return -distances[i]; });
  const int farthest = best([&](int i) { return glm::distance(points[i], points[deepest]); });
  const Vec3 side = glm::cross(points[farthest] - points[deepest], normal);
  return {deepest, farthest, best([&](int i) { return glm::dot(points[i], side); }),
          best([&](int i) { return -glm::dot(points[i], side); })};
}

/// The outline that the two facing sides share, as far as they are within `margin` of each other.
Manifold Touch(const Placed& a, const Placed& b, const Separation& separation, float margin) {
  Manifold manifold{separation.normal};
  const Vec3 normal = separation.normal;
  Polygon faceA, faceB;
  const Vec3 normalA = WorldFace(a, -normal, faceA);
  const Vec3 normalB = WorldFace(b, normal, faceB);

  // The face that is squarer to the normal bounds the outline, and the other is cut to it.
  const bool boundedByB = glm::dot(normalB, normal) + 1e-3f >= -glm::dot(normalA, normal);
  const Polygon& bound = boundedByB ? faceB : faceA;
  const Vec3 boundNormal = boundedByB ? normalB : normalA;
  const Vec3 outward = boundedByB ? normal : -normal;
  // Clipped back and forth between the face and a spare, which is cheaper than copying each cut back.
  Polygon spare;
  const Polygon* outline = boundedByB ? &faceA : &faceB;
  const float squareness = glm::dot(boundNormal, outward);

  Polygon near;
  std::array<float, Polygon::kCapacity> distances;
  float deepest = kInfinity;
  if (squareness > 0.5f && faceA.count > 1 && faceB.count > 1) {
    for (int i = 0, previous = bound.count - 1; i < bound.count; previous = i++) {
      Polygon& into = outline == &spare ? (boundedByB ? faceA : faceB) : spare;
      if (Clip(*outline, bound[i], glm::cross(outward, bound[i] - bound[previous]), into)) outline = &into;
    }
    for (int i = 0; i < outline->count; ++i) {
      const Vec3 corner = (*outline)[i];
      const float distance = glm::dot(corner - bound[0], boundNormal) / squareness;
      if (distance > margin) continue;
      distances[near.count] = std::max(distance, separation.distance - kSkin);
      near.Add(boundedByB ? corner : corner + normal * distance);
      deepest = std::min(deepest, distance);
    }
  }
  // The sides of rounded shapes can miss the very place where they meet.
  if (deepest > separation.distance + kSkin && near.count < Polygon::kCapacity) {
    distances[near.count] = separation.distance;
    const bool boxes = a.shape.kind() == ConvexShape::Kind::Box && b.shape.kind() == ConvexShape::Kind::Box;
    near.Add(boxes ? NearPointOfBoxes(a, b) : separation.point);
  }

  const auto add = [&](int i) {
    manifold.points[manifold.count++] = {near[i], near[i] - normal * distances[i], distances[i]};
  };
  if (near.count <= Manifold::kMostPoints) {
    for (int i = 0; i < near.count; ++i) add(i);
  } else {
    for (const int i : ChooseFour(near, distances, normal)) add(i);
  }
  return manifold;
}

/// Like Separate, but a triangle has no back, and its edges do not catch what slides across from its neighbour.
Separation SeparateSurfaces(const Placed& a, const Placed& b, float farEnough) {
  Separation separation = Separate(a, b, farEnough);
  if (b.shape.kind() != ConvexShape::Kind::Triangle || separation.distance > kSkin) return separation;
  Polygon triangle, face;
  const Vec3 normal = WorldFace(b, separation.normal, triangle);
  WorldFace(a, -normal, face);
  Separation flat{normal, kInfinity, separation.point};
  for (int i = 0; i < face.count; ++i) flat.distance = std::min(flat.distance, glm::dot(face[i] - triangle[0], normal));
  if (flat.distance > -kLip && glm::dot(normal, separation.normal) < 0.999f) {
    flat.distance = std::max(flat.distance, separation.distance);
    return flat;
  }
  if (glm::dot(normal, separation.normal) < -0.1f) separation.distance = kInfinity;
  return separation;
}

/// Moves the points of a contact found further along the paths back to their start. False if they are then too deep
/// for a lip.
bool Rewind(Manifold& manifold, const Path& a, const Pose& aThen, const Path& b, const Pose& bThen) {
  for (ManifoldPoint& point : manifold.Points()) {
    point.onA = a.from.ToWorld(aThen.ToLocal(point.onA));
    point.onB = b.from.ToWorld(bThen.ToLocal(point.onB));
    point.distance = glm::dot(point.onA - point.onB, manifold.normal);
    if (point.distance < -kLip) return false;
  }
  return true;
}

// A contact made before the shapes touch is what stops a fast body at a wall instead of in it. But the nearest sides
// are not always the ones that will meet (the end of the next floor tile, the foot of a ramp), so look ahead first.
std::optional<Manifold> Meet(const ConvexShape& shapeA, const Path& a, const ConvexShape& shapeB, const Path& b,
                             float travel) {
  const Placed startA{shapeA, a.from}, startB{shapeB, b.from};
  const float margin = kSkin + travel;
  const Separation now = SeparateSurfaces(startA, startB, margin);
  if (now.distance > margin) return std::nullopt;

  bool meets = now.distance < kSkin;
  const int looks = travel > kSkin && now.distance > -kLip ? LookCount(a, b, travel) : 0;
  for (int look = 1; look <= looks; ++look) {
    const Placed laterA{shapeA, PoseAt(a, look, looks)}, laterB{shapeB, PoseAt(b, look, looks)};
    const Separation later = SeparateSurfaces(laterA, laterB, kSkin);
    if (later.distance > kSkin) continue;
    meets = true;
    constexpr float kLargestTurnToRewind = 0.5f;
    if (glm::dot(later.normal, now.normal) < 0.98f && a.turn + b.turn < kLargestTurnToRewind) {
      Manifold manifold = Touch(laterA, laterB, later, kSkin);
      if (Rewind(manifold, a, laterA.pose, b, laterB.pose)) return manifold;
    }
    break;
  }
  if (!meets) return std::nullopt;
  return Touch(startA, startB, now, margin);
}

void Reverse(Manifold& manifold) {
  manifold.normal = -manifold.normal;
  for (ManifoldPoint& point : manifold.Points()) std::swap(point.onA, point.onB);
}

}  // namespace

void FindManifolds(const Path& a, const Path& b, std::vector<Manifold>& manifolds) {
  const ConvexShape* convex = a.shape->AsConvex();
  if (!convex) {
    if (!b.shape->AsConvex()) return;
    const size_t first = manifolds.size();
    FindManifolds(b, a, manifolds);
    for (size_t i = first; i < manifolds.size(); ++i) Reverse(manifolds[i]);
    return;
  }
  const float travel = Travel(a, b);
  const auto meet = [&](const ConvexShape& piece) {
    if (const auto manifold = Meet(*convex, a, piece, b, travel)) manifolds.push_back(*manifold);
  };
  if (b.shape->AsConvex()) return meet(*b.shape->AsConvex());
  const Aabb& bounds = convex->bounds();
  b.shape->VisitPieces(bounds.At(b.from.ToLocal(a.from)).Joined(bounds.At(b.to.ToLocal(a.to))).Grown(kSkin), meet);
}

bool OverlapOnTheWay(const Path& a, const Path& b) {
  if (Overlap(*a.shape, a.to, *b.shape, b.to)) return true;
  const int looks = LookCount(a, b, Travel(a, b));
  for (int look = 1; look < looks; ++look) {
    if (Overlap(*a.shape, PoseAt(a, look, looks), *b.shape, PoseAt(b, look, looks))) return true;
  }
  return false;
}

}  // namespace engine::physics
