#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class RigidBody;

namespace physics {
class SceneLink;
class Shape;
struct Solid;
struct Pose;
}  // namespace physics

/// A solid shape, or a trigger that only notices what overlaps it. It is part of the nearest `RigidBody` on its
/// object or above, or else scenery. The shapes are in primitive_colliders.h and mesh_collider.h.
class Collider : public Component {
 public:
  ~Collider() override;

  /// Empty for scenery. Kept from one call to the next until the tree above changes.
  Ref<RigidBody> Body() const;
  /// The components that take `callback` (contacts or triggers) on its object, then on its body's, in the order
  /// they are told. Kept until the body changes or a component is added to or taken from either object; good until
  /// the next call.
  std::span<const Ref<Component>> Listeners(Callback callback) const;

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  /// Layers that this one collider never meets.
  LayerMask excludeLayers() const { return excludeLayers_; }
  void SetExcludeLayers(LayerMask layers);
  /// A contact uses the mean of the two. It slows velocities, never moves.
  float friction() const { return friction_; }
  void SetFriction(float friction);
  /// The middle of the shape on its object.
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);

  /// Lets these two pass through each other unnoticed, for as long as both exist.
  void IgnoreCollision(Ref<Collider> other, bool ignore = true);

  // These follow the object's present pose, and also work while the collider is switched off.
  Bounds WorldBounds() const;
  /// The nearest point of the shape, which is `point` itself when that is inside.
  Vec3 ClosestPoint(Vec3 point) const;
  /// Three corners a triangle, with cross(b - a, c - a) pointing out.
  void AppendWorldTriangles(std::vector<Vec3>& corners) const;
  bool IsConvex() const;

 protected:
  Collider();
  /// To be called when what `BuildShape` reads has changed.
  void ShapeChanged();

 private:
  ENGINE_TYPE(Collider, Component);
  friend class physics::SceneLink;

  /// Null when it has no size at this world scale.
  virtual std::unique_ptr<physics::Shape> BuildShape(Vec3 scale) const = 0;
  /// How the shape's axes lie on the object.
  virtual Quat ShapeRotation() const { return kNoRotation; }

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnLayerChanged() override;
  void ApplySettings();
  /// Rebuilds the shape if it, or the object's scale, has changed.
  const physics::Shape* CurrentShape() const;
  physics::Pose WorldPose() const;

  bool trigger_ = false;
  LayerMask excludeLayers_;
  float friction_ = 0.6f;
  Vec3 center_;

  std::unique_ptr<physics::Solid> solid_;
  mutable Vec3 builtScale_;
  mutable bool shapeIsStale_ = true;
  mutable bool needsPlacing_ = true;

  // What Body() found, and when
  mutable Ref<RigidBody> body_;
  mutable bool hasBody_ = false;
  mutable uint64_t bodyFoundAt_ = UINT64_MAX;
  // The line of objects from the collider's own up to the body's, less that one, or to the top when there is none,
  // with the versions of their components when it was found. While the same objects stand in that line with the same
  // components, under the same body's object, no search would find another body.
  struct LineStep {
    Ref<SceneObject> object;
    uint32_t components = 0;
  };
  static constexpr size_t kLineSteps = 8;  ///< A longer line is searched again after every write to the tree.
  mutable std::array<LineStep, kLineSteps> bodyLine_;
  mutable size_t bodyLineLength_ = 0;  ///< Past `kLineSteps` when the line was longer.
  bool BodyLineStands() const;
  // What Listeners() found, for which body, and the versions of the two objects' components then. The objects are
  // kept as they stand while the tree does not change, as the collider is on one and below the other.
  mutable std::vector<Ref<Component>> contactListeners_, triggerListeners_;
  mutable Ref<RigidBody> listenersBody_;
  mutable const SceneObject* listenersOwn_ = nullptr;
  mutable const SceneObject* listenersBodyObject_ = nullptr;
  mutable uint32_t listenersOwnVersion_ = 0;
  mutable uint32_t listenersBodyVersion_ = 0;
  mutable uint64_t listenersFoundAt_ = UINT64_MAX;
};

}  // namespace engine
