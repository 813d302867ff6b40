#pragma once

#include "engine/core/reflection/enum.h"
#include "engine/physics/collider.h"

namespace engine {

/// A box. The cheapest shape, and the one that rams and rests best.
class BoxCollider : public Collider {
 public:
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);

 private:
  ENGINE_TYPE(BoxCollider, Collider);
  std::unique_ptr<physics::Shape> BuildShape(Vec3 scale) const override;

  Vec3 size_ = kOne;
};

/// A ball, which grows with the largest of its object's scales.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  ENGINE_TYPE(SphereCollider, Collider);
  std::unique_ptr<physics::Shape> BuildShape(Vec3 scale) const override;

  float radius_ = 0.5f;
};

/// A cylinder with round ends, along one of its object's axes.
class CapsuleCollider : public Collider {
 public:
  ENGINE_NESTED_ENUM(Axis, X, Y, Z);

  float radius() const { return radius_; }
  void SetRadius(float radius);
  /// From tip to tip.
  float height() const { return height_; }
  void SetHeight(float height);
  Axis axis() const { return axis_; }
  void SetAxis(Axis axis);

 private:
  ENGINE_TYPE(CapsuleCollider, Collider);
  std::unique_ptr<physics::Shape> BuildShape(Vec3 scale) const override;
  Quat ShapeRotation() const override;

  float radius_ = 0.5f;
  float height_ = 2.f;
  Axis axis_ = Axis::Y;
};

}  // namespace engine
