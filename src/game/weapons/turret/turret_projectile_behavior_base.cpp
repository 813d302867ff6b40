/*
 * Carries a shell from its throw to its blast. The throw records the attacking part, enables the
 * colliders and starts the arc; the first contact that counts then either strikes a breakable
 * obstacle directly or sets off a blast, and the subclass hook settles what happens to the shell.
 * Damage is not dealt here but raised as an `OnPartCollide` event in the attacker's name.
 */
#include "game/weapons/turret/turret_projectile_behavior_base.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/robot/body/qz_part.h"
#include "game/stage/obstacles/break_obstacle.h"
#include "game/weapons/part_behaviour.h"
#include "game/weapons/weapons_events.h"

namespace qz {

ENGINE_DESCRIBE(TurretProjectileBehaviorBase) {
  FIELD(lifeTime);
  FIELD(explodeRadius);
  FIELD(explodeForce);
  FIELD(explodeFX);
}
ENGINE_DESCRIBE(RocketProjectileBehavior) {}

namespace {
constexpr float kExplosionVolume = 0.2f;

// Asks the collider's own object first, then the object of its rigid body, so that a collider on a
// child still leads to the damageable thing it belongs to.
Ref<IDamagable> DamagableOn(const Collider& collider) {
  if (const Ref<IDamagable> own = collider.object()->Get<IDamagable>()) return own;
  const Ref<RigidBody> body = collider.Body();
  return body ? body->object()->Get<IDamagable>() : nullptr;
}
}  // namespace

void TurretProjectileBehaviorBase::OnCreate() { Destroy(object(), lifeTime); }

void TurretProjectileBehaviorBase::SetPartBehaviour(Ref<PartBehaviour> thrower) {
  partBehaviour = thrower;
  attacker = thrower ? thrower->QzPart() : nullptr;
}

void TurretProjectileBehaviorBase::Fire(Ref<PartBehaviour> thrower, Vec3 landing, float jumpPower, float) {
  SetPartBehaviour(thrower);
  // Set before the colliders come on, since contacts are ignored until then.
  thrown = true;
  for (const Ref<Collider>& collider : object()->GetAll<Collider>()) collider->SetEnabled(true);
  tween::Jump(object(), landing, jumpPower, 1, kFlightTime).Ease(Ease::Linear);
}

void TurretProjectileBehaviorBase::TriggerEnterBehaviour(Ref<Collider> other) {
  // A shell that was never thrown has no side: it only waits for its end.
  if (!other || !thrown) return;
  // Trigger volumes are flown through, except other shells: two that meet in the air set each
  // other off.
  if (other->IsTrigger() && !other->object()->Get<TurretProjectileBehaviorBase>()) return;
  // An obstacle takes the full force, with no falloff, sound or blast effect, and the shell goes
  // whatever the subclass does.
  if (other->object()->Get<IBreakObstacle>()) {
    if (attacker) {
      GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, attacker, other, explodeForce,
                               ApplyCollisionForceCallback());
    }
    ActionTriggerObject(other);
    Destroy(object());
    return;
  }
  Explode();
  ActionTriggerObject(other);
}

void TurretProjectileBehaviorBase::Explode() {
  if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySFX(SFX::MissileExplode, kExplosionVolume);
  if (explodeFX) {
    // Freed from the shell first, because a subclass may destroy the shell at once and its
    // children with it.
    explodeFX->object()->SetParent(nullptr);
    explodeFX->object()->SetPosition(object()->Position());
    explodeFX->Play();
    Destroy(explodeFX->object(), 3.f);
  }
  // A shell whose turret is gone shows its blast but hurts nobody.
  if (!attacker) return;
  const Vec3 center = object()->Position();
  const LayerMask others = ~LayerMask::Of(object()->layer());
  for (const Ref<Collider>& collider : Physics::OverlapSphere(center, explodeRadius, others)) {
    if (!DamagableOn(*collider)) continue;
    const Vec3 closest = collider->ClosestPoint(center);
    // Force falls off linearly: with radius 1.5 and force 5, a closest point 0.6 away gives t =
    // 0.4 and a force of 3.
    const float t = Clamp01(Remap(Distance(center, closest), 0.f, explodeRadius, 0.f, 1.f));
    const float force = explodeForce * (1.f - t);
    const CollisionInfo info(collider->Body(), collider->object()->Position() - center, closest);
    GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, attacker, info, force);
    break;
  }
}

void RocketProjectileBehavior::ActionTriggerObject(Ref<Collider>) { Destroy(object(), 1.f); }

}  // namespace qz
