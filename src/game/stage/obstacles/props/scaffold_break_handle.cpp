/*
 * Turns one explosive hit into a lasting change of state: the standing pieces are switched off,
 * the debris is switched on and thrown, and each plank gets its own clean-up routine.
 * ReceiveDamage filters the hits and hands Break a centre for the blast; `broken` separates the
 * first call from later ones, which only throw the debris again.
 */
#include "game/stage/obstacles/props/scaffold_break_handle.h"

#include "engine/audio/sound_source.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/stage/obstacles/explodable.h"

namespace qz {

ENGINE_DESCRIBE(ScaffoldBreakHandle) {
  FIELD(m_HidenPlane);
  FIELD(m_ParrentDebris);
  FIELD(m_ColliderStaffold);
  FIELD(m_NavMeshObstacle);
  FIELD(m_ColliderDefault);
  FIELD(m_ScaffoldDefaults);
  FIELD(m_DebrisRigidbodys);
  FIELD(m_ExplosionForce);
  FIELD(m_ExplosionRadius);
  FIELD(m_UpwardModifier);
}

// The attacker's type decides, not the force, which is ignored. An explosive attacker that is no
// Component has no position to offer, so the scaffold's own object becomes the centre.
void ScaffoldBreakHandle::ReceiveDamage(IAttackable& attacker, float) {
  if (!dynamic_cast<IExplodable*>(&attacker)) return;
  auto* blast = dynamic_cast<Component*>(&attacker);
  Break(blast ? blast->object() : object());
}

void ScaffoldBreakHandle::Break(Ref<SceneObject> pointEx) {
  const Vec3 at = pointEx ? pointEx->Position() : object()->Position();
  // Read before `broken` is set, because the sound and the clean-up routines belong to the first
  // break alone.
  const bool first = !broken;
  if (first) {
    if (const Ref<SoundSource> sound = object()->Get<SoundSource>()) sound->Play();
  }
  broken = true;
  if (m_ColliderStaffold) m_ColliderStaffold->SetEnabled(false);
  if (m_HidenPlane) m_HidenPlane->SetActive(false);
  if (m_ParrentDebris) m_ParrentDebris->SetActive(true);
  if (m_NavMeshObstacle) m_NavMeshObstacle->SetEnabled(false);
  for (const Ref<Renderer>& each : m_ScaffoldDefaults) {
    if (each) each->SetEnabled(false);
  }
  if (m_ColliderDefault) Destroy(m_ColliderDefault);
  for (const Ref<RigidBody>& debris : m_DebrisRigidbodys) {
    if (!debris) continue;
    debris->SetUseGravity(true);
    // A kinematic body ignores forces, so this has to come before the impulse.
    debris->SetKinematic(false);
    debris->AddExplosionForce(m_ExplosionForce, at, m_ExplosionRadius, m_UpwardModifier, ForceMode::Impulse);
    // A second routine for the same plank would shrink and destroy it twice.
    if (first) Start(ClearDebris(debris));
  }
}

// A plank is gone about 4 seconds after the first break: 3 lying about, then 1 shrinking. It may
// be destroyed during either wait, so the reference is tested again after each.
Routine ScaffoldBreakHandle::ClearDebris(Ref<RigidBody> debris) {
  co_await Seconds(3.f);
  if (!debris) co_return;
  co_await tween::Scale(debris->object(), 0.f, 1.f);
  if (debris) Destroy(debris->object());
}

}  // namespace qz
