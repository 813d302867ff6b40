#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collision/aabb.h"

class btConvexShape;

namespace engine::physics {

class ConvexShape;

/// A sphere moving along a line. With radius 0 it is a ray.
struct Sweep {
  Vec3 origin;
  Vec3 direction;  ///< Unit length.
  float length;
  float radius;
};

/// A distance from a surface (negative inside it) and the way out.
struct SurfaceDistance {
  float distance;
  Vec3 normal;
};

/// A flat convex outline without allocation; one or two corners make a point or an edge.
struct Polygon {
  static constexpr int kCapacity = 32;

  void Add(Vec3 corner) {
    if (count < kCapacity) corners[count++] = {corner.x, corner.y, corner.z};
  }
  Vec3 operator[](int index) const { return {corners[index][0], corners[index][1], corners[index][2]}; }

  std::array<std::array<float, 3>, kCapacity>
      corners;  ///< Plain floats: zeroing these would cost more than using them.
  int count = 0;
};

/// Solid geometry at its final size, in its own frame.
class Shape {
 public:
  using PieceVisitor = std::function<void(const ConvexShape&)>;

  virtual ~Shape() = default;

  /// Null for a mesh.
  virtual const ConvexShape* AsConvex() const { return nullptr; }
  /// Visits the convex pieces that may reach into `region`.
  virtual void VisitPieces(const Aabb& region, const PieceVisitor& visit) const = 0;
  /// How far the sweep gets, and the normal there. A sweep that starts overlapping gets nowhere.
  virtual std::optional<SurfaceDistance> Cast(const Sweep& sweep) const = 0;
  /// Three corners a triangle, with cross(b - a, c - a) pointing out.
  virtual void AppendTriangles(std::vector<Vec3>& corners) const = 0;
  // Unless a shape knows better, it weighs like the box around it.
  virtual float Volume() const;
  virtual Vec3 Centroid() const { return bounds_.Centre(); }
  /// The moments of inertia about the centroid, for a mass of 1.
  virtual Vec3 UnitInertia() const;

  const Aabb& bounds() const { return bounds_; }
  /// Half the least width.
  float Thickness() const { return thickness_; }
  /// How far the shape extends from its origin.
  float Reach() const { return reach_; }

 protected:
  // Both are asked of each pair in each step: a shape keeps its size, so they are worked out once.
  explicit Shape(const Aabb& bounds)
      : bounds_(bounds),
        thickness_(std::min({bounds.HalfSize().x, bounds.HalfSize().y, bounds.HalfSize().z})),
        reach_(glm::length(glm::max(-bounds.min, bounds.max))) {}

 private:
  Aabb bounds_;
  float thickness_;
  float reach_;
};

/// A shape without dents: a polyhedron, an edge or a point, padded all round by `rounding`.
class ConvexShape : public Shape {
 public:
  enum class Kind { Box, Sphere, Triangle, Other };

  const ConvexShape* AsConvex() const final { return this; }
  void VisitPieces(const Aabb&, const PieceVisitor& visit) const final { visit(*this); }
  std::optional<SurfaceDistance> Cast(const Sweep& sweep) const final;

  virtual SurfaceDistance DistanceTo(Vec3 point) const = 0;
  /// Fills `face` with the unpadded face that best looks along `direction`. Returns its normal, or zero if it has none.
  virtual Vec3 FaceToward(Vec3 direction, Polygon& face) const = 0;
  virtual const btConvexShape& Bullet() const = 0;

  Kind kind() const { return kind_; }
  float rounding() const { return rounding_; }

 protected:
  ConvexShape(Kind kind, const Aabb& bounds, float rounding) : Shape(bounds), kind_(kind), rounding_(rounding) {}
  /// A shape of flat faces may answer a ray exactly, filling `hit`; false leaves it to a march by distances.
  virtual bool CastRay(const Sweep&, std::optional<SurfaceDistance>& /*hit*/) const { return false; }

 private:
  Kind kind_;
  float rounding_;
};

// Each returns null when the shape would be too small to collide, as at zero scale.
std::unique_ptr<Shape> MakeBox(Vec3 halfSize);
/// Along Y, with `halfLength` from the middle to the centre of a cap; 0 makes a sphere.
std::unique_ptr<Shape> MakeCapsule(float radius, float halfLength);
std::unique_ptr<Shape> MakeHull(std::span<const Vec3> points);
/// One-sided triangles, given as by Shape::AppendTriangles.
std::unique_ptr<Shape> MakeMesh(std::span<const Vec3> corners);

inline constexpr float kSmallestSize = 1e-3f;

/// The corners of the hull of `points`; of a rounded one, only the outermost in evenly spread directions.
std::vector<Vec3> OuterPoints(std::span<const Vec3> points);
Aabb BoundsOf(std::span<const Vec3> points);
/// Appends `face` as a fan of triangles.
void AppendFan(const Polygon& face, std::vector<Vec3>& corners);
/// The point of a convex face nearest to `point`. Its corners must wind about `normal`.
Vec3 NearestOnFace(std::span<const Vec3> corners, Vec3 normal, Vec3 point);
Vec3 NearestOnEdge(Vec3 from, Vec3 to, Vec3 point);

}  // namespace engine::physics
