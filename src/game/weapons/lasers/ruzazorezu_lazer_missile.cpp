/*
 * Launches the missile, waits for its first solid contact and bursts it there once. Lanch has to
 * come first, since it supplies the blast, the push and the lifetime; OnTriggerEnter then stops
 * and hides the missile and hands over to the blast.
 */
#include "game/weapons/lasers/ruzazorezu_lazer_missile.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/weapons/guns/gun_base.h"
#include "game/weapons/lasers/laser_explosion.h"
#include "game/weapons/lasers/ruzazorezu_lazer_gun_behaviour.h"
#include "game/weapons/lasers/ruzazorezu_lazer_gun_config_so.h"

namespace qz {

ENGINE_DESCRIBE(RuzazorezuLazerMissile) {
  REQUIRED(missileRb);
  REQUIRED(missileCollider);
  FIELD(missileRenderers);
}

void RuzazorezuLazerMissile::Lanch(Ref<RuzazorezuLazerGunBehaviour> gun, HitCallback objectHit) {
  laserGun = gun;
  onObjectHit = std::move(objectHit);
  explosion = gun->Explosion();
  missileCollider->SetEnabled(true);
  // Has to precede the push, because a kinematic body ignores forces.
  missileRb->SetKinematic(false);
  missileRb->AddForce(object()->Forward() * gun->ConfigSO()->MissileForceSpeed(), ForceMode::Impulse);
  object()->SetLayerWithChildren(gun->object()->layer());
  Destroy(object(), gun->ConfigSO()->MissileLifetime());
}

void RuzazorezuLazerMissile::OnTriggerEnter(Ref<Collider> other) {
  if (exploded || !other || other->IsTrigger()) return;
  // Set before anything else, so several contacts in one physics step still give one burst.
  exploded = true;
  if (const Ref<IDamagable> damagable = GunBase::DamagableOf(*other); damagable && onObjectHit) onObjectHit(damagable);
  missileCollider->SetEnabled(false);
  missileRb->SetKinematic(true);
  for (const Ref<Renderer>& renderer : missileRenderers) {
    if (renderer) renderer->SetEnabled(false);
  }
  if (explosion) explosion->Explode(this, object()->Position(), other);
  // The lifetime timer keeps running: a burst at 9.5 seconds of 10 is removed at 10, not 10.5.
  Destroy(object(), 1.f);
}

}  // namespace qz
