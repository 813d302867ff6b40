/*
 * Paces damage while a contact or an overlap lasts, by one time stamp for each collider. The
 * contact kind sends a push callback along with its message, which `OnStart` sets up; the trigger
 * kind sends none.
 */
#include "game/weapons/colliders/continuous_colliders.h"

#include "engine/physics/rigid_body.h"
#include "game/robot/body/qz_part.h"
#include "game/weapons/boost_fire_rate.h"
#include "game/weapons/part_behaviour.h"

namespace qz {

ENGINE_DESCRIBE(ContinuousCollider) {
  FIELD(collideForce);
  FIELD(damageCoolDownHandle);
}
ENGINE_DESCRIBE(ContinuousTriggerCollider) {}

namespace {

bool IsDamagable(const Ref<RigidBody>& body) { return body && body->object()->Get<IDamagable>(); }

}  // namespace

void ContinuousCollider::OnStart() {
  SetApplyCollisionForceCallback([self = Ref<ContinuousCollider>(this)](const CollisionData& data) {
    if (self) self->HandleApplyCollisionForce(data);
  });
}

void ContinuousCollider::CollisionStayBehaviour(const Contact& contact) {
  if (!partBehaviour || !IsDamagable(contact.body)) return;
  // The cool-down is stored at the first valid contact and then kept. A subclass that wants
  // another rate writes the field before it calls this method.
  if (damageCoolDownHandle <= 0.f) damageCoolDownHandle = DamageCooldown();
  if (Time::Now() - lastInflictedDamageTime < damageCoolDownHandle) return;
  lastInflictedDamageTime = Time::Now();
  RaisePartCollide(AttackerPart(), contact, 0.1f, ApplyCollisionForceCallback());
}

void ContinuousCollider::HandleApplyCollisionForce(const CollisionData& data) {
  if (!data.chassisRb) return;
  // The push acts one unit to the side of the chassis's position, so it tips the body as well as
  // lifting it. The side changes after each push, and `VelocityChange` makes the effect
  // independent of mass.
  const Vec3 side = object()->Right() * (isLeft ? -1.f : 1.f);
  data.chassisRb->AddForceAtPosition(kUp * collideForce * data.forceMultiplier, data.chassisRb->Position() + side,
                                     ForceMode::VelocityChange);
  isLeft = !isLeft;
}

float ContinuousTriggerCollider::GetValueAtStack(int stackIndex, float initialValue) {
  // 0.2 at stack 2 gives 0.05; a stack of 0 or less gives the value back unchanged.
  for (int i = 0; i < stackIndex; ++i) initialValue *= 0.5f;
  return initialValue;
}

void ContinuousTriggerCollider::TriggerStayBehaviour(Ref<Collider> other) {
  if (!other || !canInflictDamage || !partBehaviour) return;
  const Ref<RigidBody> body = other->Body();
  if (!IsDamagable(body)) return;
  // The weapon's own part may lie inside its trigger and must not be hurt by it.
  if (const Ref<QZPart> part = body->object()->Get<QZPart>(); part && part == AttackerPart()) return;
  float cooldown = DamageCooldown();
  if (const Ref<IBoostFireRate> boost = partBehaviour->object()->Get<IBoostFireRate>(); boost && boost->IsSpeedUp()) {
    cooldown = GetValueAtStack(boost->GetStackSpeedUp(), cooldown);
  }
  if (Time::Now() - lastInflictedDamageTime < cooldown) return;
  lastInflictedDamageTime = Time::Now();
  RaisePartCollide(AttackerPart(), TriggerHit(*other, object()->Position()), 0);
}

}  // namespace qz
