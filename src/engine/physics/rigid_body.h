#pragma once

#include <memory>

#include "engine/core/reflection/enum.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
struct Body;
class SceneLink;
}  // namespace physics

/// How a force or torque counts. `Force` and `Acceleration` act for one step; `Acceleration` and `VelocityChange`
/// ignore the mass.
ENGINE_ENUM(ForceMode, Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5);

/// Makes its object move under forces and contacts, with the colliders on it and below it as its shape.
/// Values that are not finite or out of range are refused with a warning. See docs/physics.md.
class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  /// The share of its velocity that it loses in a second.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  /// Radians a second.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float speed);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  /// A kinematic body goes only where code puts it, and nothing stops it. Becoming one ends its velocity.
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  /// Looks for colliders all along each step's way: for small, fast things.
  bool IsContinuous() const { return continuous_; }
  void SetContinuous(bool continuous);
  /// When false its colliders meet nothing and no query finds them.
  bool detectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool detect);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  // The object's pose. Setting it puts the body there, whatever is in the way.
  Vec3 Position() const { return object()->Position(); }
  Quat Rotation() const { return object()->Rotation(); }
  void SetPosition(Vec3 position) { object()->SetPosition(position); }
  void SetRotation(Quat rotation) { object()->SetRotation(rotation); }
  Vec3 CenterOfMass() const;

  /// Takes the body there during the next step, with all that is jointed to it. A dynamic body is stopped by what it
  /// meets, and its own velocity acts on top of the move and is not changed by it.
  void MovePosition(Vec3 position);
  /// The same for its rotation. While it touches something, a body that is given a rotation has no spin of its own.
  void MoveRotation(Quat rotation);

  /// Its own velocity, without moves, and without forces added since the last step.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Radians a second.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  /// How fast it really went in the last step, moves included.
  Vec3 LastStepVelocity() const;
  /// Left out of the steps while it rests (physics.md): anything that moves near it, pushes it, moves it or changes
  /// what it lies on wakes it, and meanwhile it reports its contacts as they were.
  bool IsSleeping() const;

  // These take effect in the next step, in world axes, on top of any velocity set meanwhile. Kinematic and inactive
  // bodies ignore them.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// Pushes at the body's point nearest to `center`, fading to nothing at `radius` (0: no fading), as if the blast
  /// came from `upwardsModifier` lower down.
  void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0.f,
                         ForceMode mode = ForceMode::Force);

 private:
  ENGINE_TYPE(RigidBody, Component);
  friend class physics::SceneLink;
  friend class Collider;
  friend class Joint;

  void AfterRead() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void ApplySettings();
  bool TakesForces() const { return IsRunning() && !kinematic_; }

  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  bool continuous_ = false;
  bool detectCollisions_ = true;
  bool freezeRotation_ = false;
  std::unique_ptr<physics::Body> body_;
};

}  // namespace engine
