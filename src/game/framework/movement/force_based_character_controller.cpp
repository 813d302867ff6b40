/*
 * Drives a physics body by forces while the controller's object follows it through a constraint,
 * and switches a ragdoll's bodies between simulated and kinematic. OnCreate must run before
 * SetSimulated, which uses the constraint made there. Each physics step compares the wanted ground
 * velocity with the body's own, pushes only when grounded, and sets the rotation directly.
 */
#include "game/framework/movement/force_based_character_controller.h"

#include "engine/animation/constraints.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"

namespace qz {

namespace {

void SetDynamic(Ref<RigidBody> body, bool dynamic) {
  if (!body) return;
  body->SetKinematic(!dynamic);
  if (const auto collider = body->Get<Collider>()) collider->SetEnabled(dynamic);
}

}  // namespace

ENGINE_DESCRIBE(ForceBasedCharacterController::Link) {}

ENGINE_DESCRIBE(ForceBasedCharacterController) {
  REQUIRED(rb);
  FIELD(speed);
  FIELD(adaptiveForceMultiplierMax);
  FIELD(adaptiveForceIncreaseSpeed);
  FIELD(rotationSpeed);
}

void ForceBasedCharacterController::OnCreate() {
  const Ref<SceneObject> body = rb->object();
  // The body becomes a sibling: as a child it would be moved by the very object that follows it.
  body->SetParent(object()->Parent());
  body->Add<Link>()->Controller = this;
  body->SetName(name() + "_" + body->name());
  constraint = object()->Add<ParentConstraint>();
  constraint->AddSource(body);
}

void ForceBasedCharacterController::SetSimulated(bool simulated) {
  constraint->SetEnabled(simulated);
  SetDynamic(rb, simulated);
}

void ForceBasedCharacterController::OnDestroy() {
  if (rb) Destroy(rb->object());
}

bool ForceBasedCharacterController::OnGround() const {
  // For an upright object the sphere's lowest point starts 0.1 above the position (0.3 - 0.2) and
  // ends 0.1 below it.
  return Physics::SphereCast(object()->Position() + kUp * 0.3f, 0.2f, -object()->Up(), 0.2f).has_value();
}

void ForceBasedCharacterController::OnPhysicsStep() {
  // Height is left out so that falling stays with gravity. Asking for (1, 0, 0) at speed 10 while
  // moving at (4, -3, 0) leaves (6, 0, 0).
  const Vec3 shortfall = targetXZVelocity * speed - WithY(rb->Velocity(), 0.f);
  if (OnGround()) rb->AddForce(shortfall * currentAdaptiveForceMultiplier / Time::Delta());
  currentAdaptiveForceMultiplier = Approximately(shortfall, kZero) ? 1.f
                                                                   : Clamp(Time::Delta() * adaptiveForceIncreaseSpeed,
                                                                           1.f, adaptiveForceMultiplierMax);
  // Near zero there is no heading to look along, so the body keeps its last one.
  if (Length(targetXZVelocity) > 0.01f) {
    rb->SetRotation(RotateTowards(rb->Rotation(), LookRotation(targetXZVelocity), rotationSpeed * Time::Delta()));
  }
  // Turning is left to SetRotation; spin picked up from collisions is wiped at each step.
  rb->SetAngularVelocity(kZero);
}

ENGINE_DESCRIBE(DragdollController) {
  REQUIRED(pelvis);
  FIELD(lHip);
  FIELD(lKnee);
  FIELD(rHip);
  FIELD(rKnee);
  FIELD(lArm);
  FIELD(lElbow);
  FIELD(rArm);
  FIELD(rElbow);
  FIELD(mSpine);
  FIELD(head);
  ACTION(ClearRagdoll);
  ACTION(DestroyAllRigidbody);
}

std::array<Ref<RigidBody>, 11> DragdollController::Bodies() const {
  return {pelvis, lHip, lKnee, rHip, rKnee, lArm, lElbow, rArm, rElbow, mSpine, head};
}

void DragdollController::SetLimp(bool limp) {
  for (const Ref<RigidBody>& body : Bodies()) SetDynamic(body, limp);
}

void DragdollController::ClearRagdoll() {
  // Colliders are looked up through their bodies, so this loop must finish before the bodies are
  // destroyed.
  for (const Ref<RigidBody>& body : Bodies()) {
    if (body) DestroyComponentNow(body->Get<Collider>());
  }
  DestroyAllRigidbody();
}

void DragdollController::DestroyAllRigidbody() {
  for (const Ref<RigidBody>& body : Bodies()) {
    if (!body) continue;
    DestroyComponentNow(body->Get<Joint>());
    DestroyComponentNow(body);
  }
}

void DragdollController::AddForce(Vec3 force, Vec3 position, float falloff, ForceMode mode) {
  for (const Ref<RigidBody>& body : Bodies()) {
    // With a falloff of 4, a body 1 away takes 0.75 of the force and one 4 away takes none.
    if (body)
      body->AddForceAtPosition(force * InverseLerp(falloff, 0.f, Distance(body->Position(), position)), position, mode);
  }
}

}  // namespace qz
