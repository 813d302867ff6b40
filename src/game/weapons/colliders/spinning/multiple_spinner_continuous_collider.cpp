/*
 * Adds turning pieces, sparks and boosts to the repeated contact hits of its base. Contacts set
 * `targetVelocity` to 1 or 0, and the physics step moves `currentVelocity` towards it and turns
 * the pieces, so the spin eases in and out.
 */
#include "game/weapons/colliders/spinning/multiple_spinner_continuous_collider.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace qz {

ENGINE_DESCRIBE(VisualSpinner) {
  FIELD(spinnerTransform);
  FIELD(spinAxis);
  FIELD(sparkVFX);
}

ENGINE_DESCRIBE(MultipleSpinnerContinuousCollider) {
  FIELD(visualSpinners);
  FIELD(spinningSpeed);
  FIELD(spinOnContactOnly);
  FIELD(vfxAtContactPoint);
  FIELD(vfxIgnoreGround);
  FIELD(m_MeshRendererBooster);
}

void MultipleSpinnerContinuousCollider::OnCreate() { clock.recorded = WeaponClock::RecordedTimeScale(); }

void MultipleSpinnerContinuousCollider::OnStart() {
  ContinuousCollider::OnStart();
  // Nothing sets this target back to 0 when the pieces spin without contact.
  if (!spinOnContactOnly) targetVelocity = 1.f;
  if (!vfxIgnoreGround) return;
  for (const Ref<SceneObject>& ground : FindObjectsTagged("Ground")) {
    for (const Ref<engine::Collider>& theirs : ground->GetAll<engine::Collider>()) {
      // Whole collider pairs are ignored, so the ground gives neither sparks nor contacts. Only
      // ground found at the start is covered.
      for (const Ref<engine::Collider>& own : object()->GetAll<engine::Collider>()) own->IgnoreCollision(theirs);
    }
  }
}

void MultipleSpinnerContinuousCollider::CollisionStayBehaviour(const Contact& contact) {
  float cooldown = DamageCooldown();
  // A boost sum of 1 halves 0.2 s to 0.1 s. The floor keeps the result above 0, which the base
  // would take as unset.
  if (clock.boost.active) cooldown = std::max(cooldown / (1.f + clock.boost.percentSum), 0.001f);
  // Written on every contact step, so the rate follows boosts that start or end during a contact.
  damageCoolDownHandle = cooldown;
  ContinuousCollider::CollisionStayBehaviour(contact);
  const Vec3 local = object()->PointToLocal(contact.point);
  for (const VisualSpinner& piece : visualSpinners) {
    if (spinOnContactOnly) targetVelocity = 1.f;
    if (!piece.sparkVFX) continue;
    // Dropping the local x keeps the sparks in the object's own middle plane.
    if (vfxAtContactPoint) piece.sparkVFX->object()->SetPosition(object()->PointToWorld(Vec3(0.f, local.y, local.z)));
    // This runs again and again while a contact lasts, so sparks that already emit are left alone.
    if (!piece.sparkVFX->IsEmitting()) piece.sparkVFX->Play();
  }
}

void MultipleSpinnerContinuousCollider::CollisionExitBehaviour(const Contact& contact) {
  ContinuousCollider::CollisionExitBehaviour(contact);
  StopSparks();
  if (spinOnContactOnly) targetVelocity = 0.f;
}

void MultipleSpinnerContinuousCollider::OnPhysicsStep() {
  for (const VisualSpinner& piece : visualSpinners) {
    currentVelocity += (targetVelocity - currentVelocity) * Clamp(4.f * Time::kPhysicsStep, 0.f, 1.f);
    if (piece.spinnerTransform) {
      // At full velocity, a speed of 25, an axis of length 1 and a clock scale of 1.5 turn a piece
      // 37.5 degrees a second.
      piece.spinnerTransform->Rotate(piece.spinAxis *
                                     (currentVelocity * spinningSpeed * clock.Scale() * Time::kPhysicsStep));
    }
  }
}

void MultipleSpinnerContinuousCollider::StopSparks() {
  for (const VisualSpinner& piece : visualSpinners) {
    if (piece.sparkVFX) piece.sparkVFX->Stop();
  }
}

void MultipleSpinnerContinuousCollider::OnDestroy() { StopSparks(); }

void MultipleSpinnerContinuousCollider::BoostSpeedUpFire(float percent) {
  clock.Start(percent, AttackerPart(), {&m_MeshRendererBooster});
}

void MultipleSpinnerContinuousCollider::BoostSpeedUpStop(float percent) { clock.Stop(percent, AttackerPart()); }

}  // namespace qz
