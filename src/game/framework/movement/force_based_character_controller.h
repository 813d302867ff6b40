#pragma once

#include "engine/physics/rigid_body.h"
#include "game/foundation/prelude.h"

namespace engine {
class ParentConstraint;
}

namespace qz {

/// Pushes a separate body towards a wanted speed over the ground, turns it that way, and follows it.
class ForceBasedCharacterController : public Component {
 public:
  /// Leads from the body's object back to its controller.
  class Link : public Component {
   public:
    Ref<ForceBasedCharacterController> Controller;

   private:
    ENGINE_TYPE(Link, Component);
  };

  /// A length of 1 asks for full speed.
  void SetMoveDirection(Vec3 direction) { targetXZVelocity = WithY(direction, 0.f); }
  /// Keeps only the heading.
  void SetRotation(Quat rotation) { rb->SetRotation(LookRotation(WithY(rotation * kForward, 0.f))); }
  bool OnGround() const;

 private:
  ENGINE_TYPE(ForceBasedCharacterController, Component);
  void OnCreate() override;
  void OnEnable() override { SetSimulated(true); }
  void OnDisable() override { SetSimulated(false); }
  void OnPhysicsStep() override;
  void OnDestroy() override;
  void SetSimulated(bool simulated);

  Ref<RigidBody> rb;
  float speed = 10.f;
  float adaptiveForceMultiplierMax = 5.f;
  float adaptiveForceIncreaseSpeed = 2.f;
  float rotationSpeed = 360.f;
  float currentAdaptiveForceMultiplier = 1.f;
  Vec3 targetXZVelocity;
  Ref<ParentConstraint> constraint;
};

/// A ragdoll of eleven bodies, limp while this is enabled.
class DragdollController : public Component {
 public:
  Ref<RigidBody> RootRb() const { return pelvis; }
  /// Each body takes less the farther it is from `position`, and nothing from `falloff` on.
  void AddForce(Vec3 force, Vec3 position, float falloff, ForceMode mode = ForceMode::Force);
  /// Takes the collider, the joint and the body off each of the eleven.
  void ClearRagdoll();
  /// Takes the joint and the body off each, and leaves the colliders.
  void DestroyAllRigidbody();

 private:
  ENGINE_TYPE(DragdollController, Component);
  void OnEnable() override { SetLimp(true); }
  void OnDisable() override { SetLimp(false); }
  void SetLimp(bool limp);
  std::array<Ref<RigidBody>, 11> Bodies() const;

  Ref<RigidBody> pelvis, lHip, lKnee, rHip, rKnee, lArm, lElbow, rArm, rElbow, mSpine, head;
};

}  // namespace qz
