/*
 * Collides with a set of triangles by letting Bullet's bounding volume tree pick candidates and
 * testing each with the engine's own convex code. The relay turns each triangle that Bullet
 * reports into a short-lived convex shape and hands it to a callable, which serves both region
 * visits and casts. Building drops triangles without area first, because a triangle's unit normal
 * is worked out on construction and needs one.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/collision/bullet_math.h"
#include "engine/physics/collision/shape.h"

namespace engine::physics {
namespace {

using Corners = std::array<Vec3, 3>;

Vec3 AreaOf(const Corners& corners) { return glm::cross(corners[1] - corners[0], corners[2] - corners[0]); }

class TriangleShape final : public ConvexShape {
 public:
  explicit TriangleShape(const Corners& corners)
      : ConvexShape(Kind::Triangle, BoundsOf(corners), 0.f),
        corners_(corners),
        normal_(glm::normalize(AreaOf(corners))),
        bullet_(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2])) {
    // Bullet pads convex shapes by a margin unless told otherwise, which would disagree with the
    // rounding of 0 given above.
    bullet_.setMargin(0.f);
  }

  SurfaceDistance DistanceTo(Vec3 point) const override {
    const Vec3 outward = point - NearestOnFace(corners_, normal_, point);
    const float distance = glm::length(outward);
    // Never negative, as a triangle has no inside: behind the face the way out points backwards.
    // Almost on the surface the offset is too short to give a direction, so the face normal stands
    // in.
    return {distance, distance > 1e-4f ? outward / distance : normal_};
  }

  Vec3 FaceToward(Vec3, Polygon& face) const override {
    for (const Vec3& corner : corners_) face.Add(corner);
    return normal_;
  }

  void AppendTriangles(std::vector<Vec3>& corners) const override {
    corners.insert(corners.end(), corners_.begin(), corners_.end());
  }

  const btConvexShape& Bullet() const override { return bullet_; }
  Vec3 normal() const { return normal_; }

 private:
  Corners corners_;
  Vec3 normal_;
  btTriangleShape bullet_;
};

/// Hands the triangles that Bullet finds to a callable.
template <class Visitor>
class TriangleRelay final : public btTriangleCallback {
 public:
  explicit TriangleRelay(Visitor visit) : visit_(visit) {}

  void processTriangle(btVector3* corners, int, int) override {
    // The shape is a temporary that dies when the call returns, so a visitor must not keep its
    // address.
    visit_(TriangleShape({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])}));
  }

 private:
  Visitor visit_;
};

class MeshShape final : public Shape {
 public:
  MeshShape(const Aabb& bounds, std::unique_ptr<btTriangleMesh> triangles)
      : Shape(bounds), triangles_(std::move(triangles)), bullet_(triangles_.get(), /*quantized=*/true) {}

  void VisitPieces(const Aabb& region, const PieceVisitor& visit) const override {
    TriangleRelay relay([&](const TriangleShape& triangle) { visit(triangle); });
    bullet_.processAllTriangles(&relay, ToBullet(region.min), ToBullet(region.max));
  }

  std::optional<SurfaceDistance> Cast(const Sweep& sweep) const override {
    std::optional<SurfaceDistance> nearest;
    TriangleRelay relay([&](const TriangleShape& triangle) {
      const auto hit = triangle.Cast(sweep);
      if (!hit || (nearest && nearest->distance <= hit->distance)) return;
      // A sphere that touches at the start is stopped by either side of a triangle; otherwise only
      // faces turned against the direction count.
      const bool overlapsAtStart = hit->distance == 0.f && sweep.radius > 0.f;
      if (overlapsAtStart || glm::dot(triangle.normal(), sweep.direction) < 0.f) nearest = hit;
    });
    // Nothing of the mesh lies farther along than this. With the origin 10 from the mesh's own, a
    // reach of 3 and a radius of 0.5, a sweep of 1000 is cut to 13.5.
    const float length = std::min(sweep.length, glm::length(sweep.origin) + Reach() + sweep.radius);
    const Vec3 padding(sweep.radius + kSmallestSize);
    bullet_.performConvexcast(&relay, ToBullet(sweep.origin),
                              ToBullet(sweep.origin + sweep.direction * std::max(length, kSmallestSize)),
                              ToBullet(-padding), ToBullet(padding));
    return nearest;
  }

  void AppendTriangles(std::vector<Vec3>& corners) const override {
    VisitPieces(bounds().Grown(1.f), [&](const ConvexShape& triangle) { triangle.AppendTriangles(corners); });
  }

 private:
  // Must stay declared before the Bullet shape, which points into it without owning it: members
  // are built in this order and destroyed in reverse.
  std::unique_ptr<btTriangleMesh> triangles_;
  mutable btBvhTriangleMeshShape bullet_;  ///< Its casts change nothing, but are not marked const.
};

}  // namespace

std::unique_ptr<Shape> MakeMesh(std::span<const Vec3> corners) {
  auto triangles = std::make_unique<btTriangleMesh>();
  // Corners left over after the last full triple are ignored: 7 corners make 2 triangles.
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    // The cross product is twice the area. Corners in a line give 0, and normalizing that would
    // put NaN into the normal.
    if (glm::length(AreaOf({corners[i], corners[i + 1], corners[i + 2]})) < kSmallestSize * kSmallestSize) continue;
    triangles->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
  }
  if (triangles->getNumTriangles() == 0) return nullptr;
  return std::make_unique<MeshShape>(BoundsOf(corners), std::move(triangles));
}

}  // namespace engine::physics
