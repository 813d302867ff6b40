/*
 * Drives two kinds of spinning weapon by torque in the physics step, and tells impact colliders
 * whether a contact counts and how to push what was hit. The first kind accelerates steadily about
 * its force axes and snapshots its body each step; its damage test and push direction read that
 * snapshot, not the live body. The second reverses its torque on a timer and judges a hit by
 * closing speed instead of spin. Both hand their push handler to a collider on creation and run on
 * a boost clock.
 */
#include "game/weapons/melee/spinner_behaviour.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/robot/body/collision_records.h"
#include "game/weapons/colliders/spinning/spinner_impact_collider.h"

namespace qz {

ENGINE_DESCRIBE(SpinnerBehaviour) {
  FIELD(isEnabledManualForceApply);
  FIELD(minForcePower);
  FIELD(accelerateSpeed);
  FIELD(topSpinningSpeed);
  FIELD(m_MeshRendererBooster);
}

ENGINE_DESCRIBE(SwingSpinnerBehaviour) {
  FIELD(minForcePower);
  FIELD(topSpinningSpeed);
  FIELD(torqueAmount);
  FIELD(pushForce);
  FIELD(switchDirectionCooldown);
  REQUIRED(qzCollider);
  FIELD(m_MeshRendererBooster);
}

ENGINE_DESCRIBE(MaceLengthController) {}

void SpinnerBehaviour::OnCreate() {
  PartBehaviour::OnCreate();
  clock.recorded = WeaponClock::RecordedTimeScale();
  // This cap keeps `CalcForcePower` near the range 0 to 1, since the torque goes on being added at
  // full speed.
  if (rb) rb->SetMaxAngularVelocity(topSpinningSpeed);
  lastTickState.rigidbody = rb;
  const Ref<SpinnerImpactCollider> impact = Get<SpinnerImpactCollider>();
  if (!impact) {
    LogError("Spinner {} has no impact collider", object()->name());
    return;
  }
  // The callback tests its own reference first, so a collision reported after this behaviour is
  // gone does nothing.
  impact->SetApplyCollisionForceCallback([self = Ref<SpinnerBehaviour>(this)](const CollisionData& data) {
    if (self) self->HandleApplyCollisionForce(data);
  });
}

void SpinnerBehaviour::OnPhysicsStep() {
  if (!rb) return;
  // Power grows with mass: an `accelerateSpeed` of 10 on a mass of 4 gives 40, before a running
  // boost scales it.
  float power = accelerateSpeed * rb->mass();
  if (clock.boost.active) power *= clock.Scale();
  rb->AddTorque(GetRigidbodyAxes() * (power * Time::kPhysicsStep), ForceMode::Acceleration);
  lastTickState.UpdateState();
}

// Off, it stops dead: while its robot is disarmed or held.
void SpinnerBehaviour::OnDisable() {
  if (rb) rb->SetAngularVelocity(kZero);
}

float SpinnerBehaviour::CalcForcePower() const {
  const Vec3 spin = isEnabledManualForceApply || !rb ? lastTickState.angularVelocity : rb->AngularVelocity();
  return Length(spin) / topSpinningSpeed;
}

bool SpinnerBehaviour::IsAbleToDealDamage(const Contact&, QueryResult& result) {
  result = QueryResult::Default();
  // Only the spin about world up counts. With a minimum of 40, a tilted spin of (50, 30, 0) yields
  // 30 and deals nothing.
  return Dot(lastTickState.angularVelocity, kUp) >= minForcePower;
}

void SpinnerBehaviour::HandleApplyCollisionForce(const CollisionData& data) {
  const Ref<RigidBody> body = data.chassisRb;
  if (!body) return;
  const Vec3 point = data.collisionInfo.contactPoint;
  const Vec3 lever = point - lastTickState.position;
  // Spin crossed with the lever gives the way the blade moves at the contact: a spin of (0, 10, 0)
  // and a lever of (1, 0, 0) give (0, 0, -10), so the push goes along -Z. A contact on the axis
  // gives no direction and so no push.
  const Vec3 tangent = Cross(lastTickState.angularVelocity, lever);
  const Vec3 direction = Length(tangent) > 1e-5f ? Normalized(tangent) : kZero;
  body->AddForceAtPosition(direction * data.manualForce * body->mass(), point, ForceMode::Impulse);
}

void SpinnerBehaviour::BoostSpeedUpFire(float percent) { clock.Start(percent, qzPart, {&m_MeshRendererBooster}); }
void SpinnerBehaviour::BoostSpeedUpStop(float percent) { clock.Stop(percent, qzPart); }

void SwingSpinnerBehaviour::OnCreate() {
  PartBehaviour::OnCreate();
  clock.recorded = WeaponClock::RecordedTimeScale();
  if (rb) rb->SetMaxAngularVelocity(topSpinningSpeed);
  if (qzCollider) {
    qzCollider->SetApplyCollisionForceCallback([self = Ref<SwingSpinnerBehaviour>(this)](const CollisionData& data) {
      if (self) self->HandleApplyCollisionForce(data);
    });
  }
}

void SwingSpinnerBehaviour::OnPhysicsStep() {
  // The counter runs on scaled time, so at a scale of 2 a cooldown of 1 passes in half a second.
  switchDirectionCounter += Time::kPhysicsStep * clock.Scale();
  if (switchDirectionCounter > switchDirectionCooldown) {
    switchDirectionCounter = 0.f;
    isClockWise = !isClockWise;
  }
  if (rb) rb->AddTorque(Vec3(0.f, isClockWise ? torqueAmount : -torqueAmount, 0.f), ForceMode::Acceleration);
}

bool SwingSpinnerBehaviour::IsAbleToDealDamage(const Contact& contact, QueryResult& result) {
  result = QueryResult::Default();
  if (Time::Now() - lastTimeDealDamage < attackCycleTime) return false;
  // Stamped before the speed is judged, so a contact that is too slow also starts a new cycle.
  lastTimeDealDamage = Time::Now();
  return Dot(contact.relativeVelocity, -object()->Forward()) >= minForcePower;
}

void SwingSpinnerBehaviour::HandleApplyCollisionForce(const CollisionData& data) {
  const Ref<RigidBody> body = data.chassisRb;
  if (!body) return;
  const Vec3 velocity = body->Velocity();
  // A moving body is pushed along its own travel as well as this object's forward; one at rest
  // gets the forward part alone.
  const Vec3 away = Length(velocity) > 1e-5f ? Normalized(velocity) : kZero;
  body->AddForce((object()->Forward() + away) * data.forceMultiplier * pushForce, ForceMode::VelocityChange);
}

void SwingSpinnerBehaviour::BoostSpeedUpFire(float percent) { clock.Start(percent, qzPart, {&m_MeshRendererBooster}); }
void SwingSpinnerBehaviour::BoostSpeedUpStop(float percent) { clock.Stop(percent, qzPart); }

}  // namespace qz
