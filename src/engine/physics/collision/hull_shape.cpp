#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/physics/collision/bullet_math.h"
#include "engine/physics/collision/shape.h"

namespace engine::physics {
namespace {

/// Bullet is quick and exact only while two shapes overlap by less than their padding.
constexpr float kPadding = 0.015f;
constexpr size_t kMostCorners = 64;
constexpr size_t kMostFaceCorners = Polygon::kCapacity / 2;
/// How far from a face's plane a corner that rounding has moved may lie.
constexpr float kSamePlane = 1e-4f;

struct Face {
  Vec3 normal;
  std::vector<Vec3> corners;
};

btConvexHullComputer HullOf(std::span<const Vec3> points) {
  btConvexHullComputer hull;
  hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0.f, 0.f);
  return hull;
}

void AddOnce(std::vector<Vec3>& points, Vec3 point) {
  if (std::ranges::find(points, point) == points.end()) points.push_back(point);
}

void WindAboutNormal(Face& face) {
  const Vec3 middle =
      std::accumulate(face.corners.begin(), face.corners.end(), Vec3(0.f)) / static_cast<float>(face.corners.size());
  const Vec3 across = face.corners.front() - middle;
  const Vec3 along = glm::cross(face.normal, across);
  std::ranges::sort(face.corners, {}, [&](Vec3 corner) {
    return std::atan2(glm::dot(corner - middle, along), glm::dot(corner - middle, across));
  });
}

/// Faces that rounding has split are joined again, so that the hull rests on the whole of one.
std::vector<Face> FacesOf(std::span<const Vec3> points) {
  const btConvexHullComputer hull = HullOf(points);
  std::vector<Face> faces;
  for (int i = 0; i < hull.faces.size(); ++i) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[i]];
    std::vector<Vec3> corners;
    Vec3 area(0.f);
    for (const auto* edge = first; corners.empty() || edge != first; edge = edge->getNextEdgeOfFace()) {
      corners.push_back(points[hull.original_vertex_index[edge->getSourceVertex()]]);
      area += glm::cross(corners.back() - corners.front(),
                         points[hull.original_vertex_index[edge->getTargetVertex()]] - corners.front());
    }
    if (glm::length(area) < 1e-9f) continue;
    const Vec3 normal = glm::normalize(area);
    // Only the same plane: the faces of a gentle cone also look alike, but joined they make a face that is
    // neither flat nor convex, whose distances send rays astray.
    const auto onPlaneOf = [&](const Face& face) {
      return std::ranges::all_of(corners, [&](Vec3 corner) {
        return std::abs(glm::dot(corner - face.corners.front(), face.normal)) < kSamePlane;
      });
    };
    auto same = std::ranges::find_if(
        faces, [&](const Face& face) { return glm::dot(face.normal, normal) > 0.99995f && onPlaneOf(face); });
    if (same == faces.end()) same = faces.insert(same, {normal, {}});
    for (const Vec3& corner : corners) AddOnce(same->corners, corner);
  }
  for (Face& face : faces) WindAboutNormal(face);
  return faces;
}

class HullShape final : public ConvexShape {
 public:
  HullShape(std::span<const Vec3> corners, std::vector<Face> faces)
      : ConvexShape(Kind::Other, BoundsOf(corners), kPadding),
        faces_(std::move(faces)),
        bullet_(&corners.front().x, static_cast<int>(corners.size()), sizeof(Vec3)) {
    bullet_.setMargin(kPadding);
    const Vec3 apex = corners.front();
    Vec3 moment(0.f);
    for (const Face& face : faces_) {
      for (size_t i = 2; i < face.corners.size(); ++i) {
        const Vec3 a = face.corners[0] - apex, b = face.corners[i - 1] - apex, c = face.corners[i] - apex;
        const float tetrahedron = std::abs(glm::dot(a, glm::cross(b, c))) / 6.f;
        volume_ += tetrahedron;
        moment += (a + b + c) * (tetrahedron / 4.f);
      }
    }
    centroid_ = volume_ > 0.f ? apex + moment / volume_ : apex;
  }

  float Volume() const override { return volume_; }
  Vec3 Centroid() const override { return centroid_; }

  SurfaceDistance DistanceTo(Vec3 point) const override {
    SurfaceDistance plane{-kInfinity, Vec3(0.f)};
    SurfaceDistance nearest{kInfinity, Vec3(0.f)};
    for (const Face& face : faces_) {
      const float height = glm::dot(point - face.corners.front(), face.normal);
      if (height > plane.distance) plane = {height, face.normal};
      if (height <= 0.f || height >= nearest.distance) continue;
      const Vec3 outward = point - NearestOnFace(face.corners, face.normal, point);
      if (const float distance = glm::length(outward); distance < nearest.distance) nearest = {distance, outward};
    }
    if (plane.distance <= 0.f || nearest.distance < 1e-4f) return plane;
    return {nearest.distance, nearest.normal / nearest.distance};
  }

  Vec3 FaceToward(Vec3 direction, Polygon& polygon) const override {
    const Face& face =
        *std::ranges::max_element(faces_, {}, [&](const Face& f) { return glm::dot(f.normal, direction); });
    const size_t count = std::min(face.corners.size(), kMostFaceCorners);
    for (size_t i = 0; i < count; ++i) polygon.Add(face.corners[i * face.corners.size() / count]);
    return face.normal;
  }

  void AppendTriangles(std::vector<Vec3>& corners) const override {
    for (const Face& face : faces_) {
      Polygon polygon;
      for (const Vec3& corner : face.corners) polygon.Add(corner);
      AppendFan(polygon, corners);
    }
  }

  const btConvexShape& Bullet() const override { return bullet_; }

 protected:
  // The stretch of the ray inside every face's plane. Marching by distances is not safe here: where two almost level
  // faces meet, rounding can turn the way out sideways, and the next step overshoots deep into the hull.
  bool CastRay(const Sweep& ray, std::optional<SurfaceDistance>& hit) const override {
    float enter = 0.f, exit = ray.length;
    Vec3 normal(0.f);
    for (const Face& face : faces_) {
      const float height = glm::dot(ray.origin - face.corners.front(), face.normal);
      const float closing = glm::dot(ray.direction, face.normal);
      if (std::abs(closing) < 1e-9f) {
        if (height > 0.f) return true;  // Alongside the face, and outside it.
        continue;
      }
      const float at = -height / closing;
      if (closing < 0.f && at > enter) {
        enter = at;
        normal = face.normal;
      } else if (closing > 0.f && at < exit) {
        exit = at;
      }
      if (enter > exit) return true;
    }
    // From inside, as from a march that starts there, it gets nowhere.
    hit = SurfaceDistance{normal == Vec3(0.f) ? 0.f : enter, normal};
    return true;
  }

 private:
  std::vector<Face> faces_;
  btConvexHullShape bullet_;
  float volume_ = 0.f;
  Vec3 centroid_;
};

}  // namespace

std::vector<Vec3> OuterPoints(std::span<const Vec3> points) {
  if (points.empty()) return {};
  const btConvexHullComputer hull = HullOf(points);
  std::vector<Vec3> corners;
  for (int i = 0; i < hull.vertices.size(); ++i) corners.push_back(points[hull.original_vertex_index[i]]);
  if (corners.size() <= kMostCorners) return corners;

  constexpr float kGoldenAngle = 2.39996323f;
  const Vec3 size = glm::max(BoundsOf(corners).HalfSize(), kSmallestSize);
  std::vector<Vec3> outermost;
  for (size_t i = 0; i < kMostCorners; ++i) {
    const float y = 1.f - 2.f * static_cast<float>(i) / (kMostCorners - 1);
    const float ring = std::sqrt(std::max(1.f - y * y, 0.f));
    const float around = kGoldenAngle * static_cast<float>(i);
    const Vec3 direction = Vec3(ring * std::cos(around), y, ring * std::sin(around)) / size;
    AddOnce(outermost, std::ranges::max(corners, {}, [&](Vec3 corner) { return glm::dot(corner, direction); }));
  }
  return outermost;
}

std::unique_ptr<Shape> MakeHull(std::span<const Vec3> points) {
  if (glm::length(BoundsOf(points).HalfSize()) < kSmallestSize) return nullptr;
  std::vector<Vec3> corners = OuterPoints(points);
  std::vector<Face> faces = FacesOf(corners);
  if (faces.empty()) return nullptr;
  if (faces.size() < 4) {  // A flat sheet has no inside until it is given some thickness.
    for (size_t i = 0, count = corners.size(); i < count; ++i) {
      corners.push_back(corners[i] - faces.front().normal * kPadding);
    }
    faces = FacesOf(corners);
  }
  return std::make_unique<HullShape>(corners, std::move(faces));
}

}  // namespace engine::physics
