/*
 * Turns a lasting trigger overlap into part-collide messages at a limited rate. Each collider
 * keeps one time stamp, so all the bodies inside it share a cool-down, and only a hit that passes
 * the body checks renews it.
 */
#include "game/weapons/colliders/beam_colliders.h"

#include "engine/physics/rigid_body.h"
#include "game/robot/body/qz_part.h"
#include "game/weapons/boost_fire_rate.h"
#include "game/weapons/colliders/continuous_colliders.h"
#include "game/weapons/part_behaviour.h"

namespace qz {

ENGINE_DESCRIBE(LazerCollider) {}
ENGINE_DESCRIBE(TaserCollider) {}

float LazerCollider::GetValueAtStack(int stackIndex, float initialValue) {
  return ContinuousTriggerCollider::GetValueAtStack(stackIndex, initialValue);
}

void LazerCollider::TriggerStayBehaviour(Ref<Collider> other) {
  if (!other || !partBehaviour) return;
  const Ref<RigidBody> body = other->Body();
  if (!body || !body->object()->Get<IDamagable>()) return;
  float cooldown = DamageCooldown();
  if (const Ref<IBoostFireRate> boost = partBehaviour->object()->Get<IBoostFireRate>(); boost && boost->IsSpeedUp()) {
    // The number of boosts sets the rate, not their percents: two boosts take 0.2 s to 0.05 s. A
    // weapon without the boost interface keeps the plain cool-down.
    cooldown = GetValueAtStack(boost->GetStackSpeedUp(), cooldown);
  }
  if (Time::Now() - lastInflictedDamageTime < cooldown) return;
  lastInflictedDamageTime = Time::Now();
  RaisePartCollide(AttackerPart(), TriggerHit(*other, object()->Position()), 0);
}

void TaserCollider::TriggerStayBehaviour(Ref<Collider> other) {
  if (!other || !partBehaviour) return;
  const Ref<RigidBody> body = other->Body();
  if (!body || !body->object()->Get<IDamagable>()) return;
  if (Time::Now() - lastInflictedDamageTime < 0.2f) return;
  lastInflictedDamageTime = Time::Now();
  // Force 0 and no callback: the message brings damage but no push of its own.
  RaisePartCollide(AttackerPart(), TriggerHit(*other, object()->Position()), 0);
}

}  // namespace qz
