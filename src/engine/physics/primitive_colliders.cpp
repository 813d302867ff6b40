/*
 * Checks and stores the sizes of the box, sphere and capsule colliders and builds their collision
 * shapes. A refused value leaves field and shape alone; an accepted one is stored before
 * `ShapeChanged` is called. Scale counts by its absolute value, so mirroring changes no size.
 */
#include "engine/physics/primitive_colliders.h"

#include "engine/core/reflection/describe.h"
#include "engine/physics/binding/checks.h"
#include "engine/physics/collision/shape.h"

namespace engine {

using physics::Accept;
using physics::IsUsable;
using physics::IsUsableSize;

ENGINE_DESCRIBE(BoxCollider) {
  FIELD_AS(size_, "size");
  SHORT_FORM(size);
}

void BoxCollider::SetSize(Vec3 size) {
  if (!Accept(IsUsable(size), *this, "size")) return;
  size_ = size;
  ShapeChanged();
}

// `MakeBox` takes half extents: size (2, 1, 1) at scale (-3, 1, 1) gives (3, 0.5, 0.5).
std::unique_ptr<physics::Shape> BoxCollider::BuildShape(Vec3 scale) const {
  return physics::MakeBox(glm::abs(size_ * scale) / 2.f);
}

ENGINE_DESCRIBE(SphereCollider) {
  FIELD_AS(radius_, "radius");
  SHORT_FORM(radius);
}

void SphereCollider::SetRadius(float radius) {
  if (!Accept(IsUsableSize(radius), *this, "radius")) return;
  radius_ = radius;
  ShapeChanged();
}

// A ball is a capsule with no straight part.
std::unique_ptr<physics::Shape> SphereCollider::BuildShape(Vec3 scale) const {
  return physics::MakeCapsule(radius_ * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}), 0.f);
}

ENGINE_DESCRIBE(CapsuleCollider) {
  FIELD_AS(radius_, "radius");
  FIELD_AS(height_, "height").Note("From tip to tip.");
  FIELD_AS(axis_, "axis");
}

void CapsuleCollider::SetRadius(float radius) {
  if (!Accept(IsUsableSize(radius), *this, "radius")) return;
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (!Accept(IsUsableSize(height), *this, "height")) return;
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetAxis(Axis axis) {
  axis_ = axis;
  ShapeChanged();
}

std::unique_ptr<physics::Shape> CapsuleCollider::BuildShape(Vec3 scale) const {
  scale = glm::abs(scale);
  // The larger scale across the axis widens the radius. The second argument is half the straight
  // part: height 2 and radius 0.5 give 2 / 2 - 0.5 = 0.5.
  const int along = static_cast<int>(axis_);
  const float radius = radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  return physics::MakeCapsule(radius, height_ * scale[along] / 2.f - radius);
}

// The unturned shape runs along Y.
Quat CapsuleCollider::ShapeRotation() const {
  return axis_ == Axis::Y ? kNoRotation : AngleAxis(90.f, axis_ == Axis::X ? kForward : kRight);
}

}  // namespace engine
