/*
 * Keeps a body's settings and passes them, with velocities, moves and forces, to the simulation's
 * `Body`. Settings live twice: the fields here last, while the copy in `body_` is reset on disable
 * and filled again on enable, so setters write both. Forces and moves are only noted down, as
 * `velocityChange`, `shift` and `heading`, for the next step to use.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "engine/physics/binding/checks.h"
#include "engine/physics/binding/scene_link.h"
#include "engine/physics/simulation/body.h"

namespace engine {

using physics::Accept;
using physics::IsUsable;
using physics::IsUsableSize;
using physics::SceneLink;

namespace {

// Forces are divided by the mass, so zero and specks are refused; NaN fails the comparison.
bool IsUsableMass(float mass) { return mass >= 1e-7f && IsUsable(mass); }

// Seconds for the modes that act over a step, and a plain factor of 1 for those that act at once.
float Duration(ForceMode mode) {
  return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::kPhysicsStep : 1.f;
}

bool IgnoresMass(ForceMode mode) { return mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration; }

}  // namespace

ENGINE_DESCRIBE(RigidBody) {
  FIELD_AS(mass_, "mass");
  FIELD_AS(drag_, "drag");
  FIELD_AS(angularDrag_, "angularDrag");
  FIELD_AS(maxAngularVelocity_, "maxAngularVelocity").Note("Radians a second.");
  FIELD_AS(useGravity_, "useGravity");
  FIELD_AS(kinematic_, "kinematic");
  FIELD_AS(continuous_, "continuous");
  FIELD_AS(detectCollisions_, "detectCollisions");
  FIELD_AS(freezeRotation_, "freezeRotation");
  ACTION(SetUseGravity);
  ACTION(SetKinematic);
  ORDER(SceneLink::kOrder);
}

// Defined here, as is the destructor, because the header only declares `Body` and `unique_ptr`
// needs the whole type to delete it.
RigidBody::RigidBody() : body_(std::make_unique<physics::Body>()) {}
RigidBody::~RigidBody() = default;

void RigidBody::AfterRead() {
  physics::Require(IsUsableMass(mass_), "a body's mass must be above 0");
  physics::Require(IsUsableSize(drag_) && IsUsableSize(angularDrag_) && maxAngularVelocity_ >= 0.f,
                   "a body's drags and maxAngularVelocity must not be negative");
}

// The settings go in first, so that the link is handed a body that already has them.
void RigidBody::OnEnable() {
  ApplySettings();
  SceneLink::Get().Add(*this);
}

// The reset comes after the removal. It drops velocity and pending requests, but keeps the same
// `Body` object.
void RigidBody::OnDisable() {
  SceneLink::Get().Remove(*this);
  *body_ = {};
}

void RigidBody::OnParentChanged() { SceneLink::Get().HierarchyChanged(); }

void RigidBody::ApplySettings() {
  body_->Disturb();
  body_->mass = mass_;
  body_->drag = drag_;
  body_->angularDrag = angularDrag_;
  body_->maxAngularVelocity = maxAngularVelocity_;
  body_->useGravity = useGravity_;
  body_->kinematic = kinematic_;
  body_->continuous = continuous_;
  body_->detectCollisions = detectCollisions_;
  body_->freezeRotation = freezeRotation_;
}

// Needs no new `FitMassTo`: the inertia is kept per unit of mass and `InverseInertia` divides by
// the mass.
void RigidBody::SetMass(float mass) {
  if (Accept(IsUsableMass(mass), *this, "mass")) body_->mass = mass_ = mass;
  body_->Disturb();
}

void RigidBody::SetDrag(float drag) {
  if (Accept(IsUsableSize(drag), *this, "drag")) body_->drag = drag_ = drag;
  body_->Disturb();
}

void RigidBody::SetAngularDrag(float drag) {
  if (Accept(IsUsableSize(drag), *this, "angular drag")) body_->angularDrag = angularDrag_ = drag;
  body_->Disturb();
}

void RigidBody::SetMaxAngularVelocity(float speed) {
  if (Accept(speed >= 0.f, *this, "maximum angular velocity")) body_->maxAngularVelocity = maxAngularVelocity_ = speed;
  body_->Disturb();
}

void RigidBody::SetUseGravity(bool use) {
  body_->useGravity = useGravity_ = use;
  body_->Disturb();
}
void RigidBody::SetContinuous(bool continuous) {
  body_->continuous = continuous_ = continuous;
  body_->Disturb();
}
void RigidBody::SetFreezeRotation(bool freeze) {
  body_->freezeRotation = freezeRotation_ = freeze;
  body_->Disturb();
}

// Setting the same mode again keeps the velocity; a change either way clears it, along with forces
// not yet used.
void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  body_->kinematic = kinematic_ = kinematic;
  body_->velocity = body_->velocityChange = {};
  body_->Disturb();
  // What its parent did to it up to now belongs to the old mode.
  if (IsRunning()) SceneLink::Get().Reseat(*this);
}

void RigidBody::SetDetectCollisions(bool detect) {
  if (detect == detectCollisions_) return;
  body_->detectCollisions = detectCollisions_ = detect;
  body_->Disturb();
  if (IsRunning()) SceneLink::Get().Reseat(*this);
}

// `localCentre` is worked out from the colliders, so `Sync` comes before it is read.
Vec3 RigidBody::CenterOfMass() const {
  SceneLink::Get().Sync();
  return Position() + Rotation() * body_->localCentre;
}

void RigidBody::MovePosition(Vec3 position) {
  if (!Accept(IsUsable(position), *this, "position")) return;
  if (!IsRunning()) return SetPosition(position);
  // Kept as a difference, to be added to wherever a parent carries the body: from x = 3 to 5 is a
  // shift of 2. A second call before the step replaces the first.
  body_->shift = position - Position();
}

void RigidBody::MoveRotation(Quat rotation) {
  if (!Accept(IsUsable(rotation), *this, "rotation")) return;
  if (!IsRunning()) return SetRotation(rotation);
  // Unlike `shift`, this is the rotation to reach, not a difference.
  body_->heading = Normalized(rotation);
}

Vec3 RigidBody::Velocity() const { return body_->velocity.linear; }
Vec3 RigidBody::AngularVelocity() const { return body_->velocity.angular; }
Vec3 RigidBody::LastStepVelocity() const { return body_->lastStepVelocity; }
bool RigidBody::IsSleeping() const { return body_->asleep; }

// Takes effect at once, so `Velocity` returns it straight away, while forces wait in
// `velocityChange`.
void RigidBody::SetVelocity(Vec3 velocity) {
  if (Accept(IsUsable(velocity), *this, "velocity") && !kinematic_) body_->velocity.linear = velocity;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (Accept(IsUsable(velocity), *this, "angular velocity") && !kinematic_) body_->velocity.angular = velocity;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (!Accept(IsUsable(force), *this, "force") || !TakesForces()) return;
  // With mass 2, an `Impulse` of 10 adds 5 and a `VelocityChange` of 10 adds 10; `Force` adds 5
  // times the step's length.
  body_->velocityChange.linear += force * (Duration(mode) / (IgnoresMass(mode) ? 1.f : mass_));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (!Accept(IsUsable(torque), *this, "torque") || !TakesForces()) return;
  if (!IgnoresMass(mode)) {
    SceneLink::Get().Sync();
    // With rotation frozen the inverse inertia is zero, so such a torque adds nothing.
    torque = body_->InverseInertia() * torque;
  }
  body_->velocityChange.angular += torque * Duration(mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  if (!Accept(IsUsable(force) && IsUsable(position), *this, "force") || !TakesForces()) return;
  // Modes that ignore the mass are multiplied by it here, so that the division below cancels it:
  // mass 2 and a `VelocityChange` of 3 give an impulse of 6 and a speed of 3.
  const Vec3 impulse = force * (Duration(mode) * (IgnoresMass(mode) ? mass_ : 1.f));
  // `CenterOfMass` also syncs, so it must come before `InverseInertia` is used.
  const Vec3 arm = position - CenterOfMass();
  body_->velocityChange.linear += impulse / mass_;
  body_->velocityChange.angular += body_->InverseInertia() * Cross(arm, impulse);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier, ForceMode mode) {
  const bool usable = IsUsable(center) && IsUsable(Vec3(force, radius, upwardsModifier));
  if (!Accept(usable, *this, "explosion") || !TakesForces()) return;
  const Vec3 nearest = SceneLink::Get().NearestPointOn(*this, center);
  // Fades in a straight line: at distance 4 of radius 10 the strength is 0.6, and from 10 on
  // nothing is pushed.
  const float strength = radius > 0.f ? 1.f - Distance(nearest, center) / radius : 1.f;
  if (strength <= 0.f) return;
  // A nearest point equal to `center` gives no direction, so the push goes through the centre of
  // mass and adds no spin.
  const Vec3 point = nearest == center ? CenterOfMass() : nearest;
  // Only the direction uses the lowered centre; the strength above was measured from the real one.
  // If the point falls on the lowered centre too, the push goes straight up.
  const Vec3 away = Normalized(point - (center + kDown * upwardsModifier));
  AddForceAtPosition((away == kZero ? kUp : away) * (force * strength), point, mode);
}

}  // namespace engine
