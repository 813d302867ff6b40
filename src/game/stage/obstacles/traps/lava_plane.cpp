/*
 * A collider counts only when its body's object carries CarPhysics; the damage call then names
 * this object as attacker, with GetDamage holding the amount, and a force of zero.
 */
#include "game/stage/obstacles/traps/lava_plane.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/robot/driving/car_physics.h"

namespace qz {

ENGINE_DESCRIBE(LavaPlane) {}

void LavaPlane::OnTriggerEnter(Ref<Collider> other) {
  if (!other) return;
  const Ref<RigidBody> body = other->Body();
  if (!body || !body->object()->Get<CarPhysics>()) return;
  if (const Ref<IDamagable> damagable = other->object()->Get<IDamagable>()) damagable->ReceiveDamage(*this, 0.f);
}

}  // namespace qz
