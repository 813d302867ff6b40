/*
 * Flies a bullet from Launch to its first valid contact, where it may deal damage, plays its
 * effect and stops. Launch must come first, as it stores the gun that damage is credited to and
 * enables the collider.
 */
#include "game/weapons/auto_aim/bullet.h"

#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/robot/qz_robot.h"
#include "game/weapons/auto_aim/gun.h"

namespace qz {

ENGINE_DESCRIBE(Bullet) {
  REQUIRED(bulletRb);
  REQUIRED(bulletCollider);
  FIELD(hitParticle);
  FIELD(m_PlayerMaterial);
  FIELD(m_OppoentMaterial);
  FIELD(m_Meshrenderer);
}

void Bullet::Launch(Ref<Gun> gun, Vec3 velocity) {
  m_Attackable = gun;
  const Ref<QZRobot> robot = gun ? gun->Robot() : nullptr;
  if (m_Meshrenderer) {
    m_Meshrenderer->SetSharedMaterial(robot && robot->TeamId() == 1 ? m_PlayerMaterial : m_OppoentMaterial);
  }
  bulletRb->SetVelocity(velocity);
  if (gun) {
    // Added to the layers already excluded, and before the collider is enabled, so the bullet
    // doesn't strike objects on its gun's layer.
    bulletCollider->SetExcludeLayers(bulletCollider->excludeLayers() | LayerMask::Of(gun->object()->layer()));
  }
  bulletCollider->SetEnabled(true);
  // Limits the life of a bullet that hits nothing; Stop asks for an earlier removal.
  Destroy(object(), 10.f);
}

void Bullet::Stop() {
  bulletRb->SetKinematic(true);
  bulletCollider->object()->SetActive(false);
  Destroy(object(), 1.f);
}

void Bullet::OnTriggerEnter(Ref<engine::Collider> other) {
  if (!other || hasHit) return;
  // Tested before the trigger check, so a wall stops the bullet even if its collider is a trigger.
  if (other->object()->tag() == "Wall") {
    hasHit = true;
    Stop();
    return;
  }
  if (other->IsTrigger()) return;
  hasHit = true;
  Ref<IDamagable> target = other->object()->Get<IDamagable>();
  // The struck collider may sit on a child object, so the object holding its rigid body is tried
  // next.
  if (!target && other->Body()) target = other->Body()->object()->Get<IDamagable>();
  if (target && m_Attackable) target->ReceiveDamage(*m_Attackable, 0.f);
  if (hitParticle) {
    hitParticle->object()->SetPosition(other->ClosestPoint(object()->Position()));
    hitParticle->Play();
  }
  if (const Ref<SceneObject> trail = object()->FindChild("SmokeDarkSoftTrail")) trail->SetActive(false);
  Stop();
}

}  // namespace qz
