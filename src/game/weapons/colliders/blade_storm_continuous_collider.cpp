/*
 * Turns the blades and deals timed contact hits while `m_IsCanDamage` is set; outside that phase
 * both steps return at once. A boost is kept in two places, `clock.boost` for the hit rate and
 * `m_SpinningSpeed` for the turning, so its start and stop must change both.
 */
#include "game/weapons/colliders/blade_storm_continuous_collider.h"

#include "engine/physics/rigid_body.h"

namespace qz {

ENGINE_DESCRIBE(BladeStormContinousCollider) {
  FIELD(m_SpinningSpeed);
  FIELD(m_PercentDamage);
  FIELD(m_Axis);
  FIELD(m_SparkVFX);
}

void BladeStormContinousCollider::OnStart() {
  // No force callback of its own: the chassis pushes by its own rule.
  m_OriginalAttackSpeed = m_SpinningSpeed;
}

void BladeStormContinousCollider::DisableContinous() {
  m_IsCanDamage = false;
  if (m_SparkVFX) m_SparkVFX->Stop();
}

void BladeStormContinousCollider::OnPhysicsStep() {
  if (!m_IsCanDamage || !m_Axis) return;
  m_Axis->SetLocalRotation(m_Axis->LocalRotation() * FromEuler(Vec3(0.f, m_SpinningSpeed * Time::Delta(), 0.f)));
}

void BladeStormContinousCollider::CollisionStayBehaviour(const Contact& contact) {
  if (!m_IsCanDamage || !partBehaviour || !contact.body || !contact.body->object()->Get<IDamagable>()) return;
  float cooldown = DamageCooldown();
  if (clock.boost.active) {
    // Boosts of 0.3 and 0.2 on a 0.2 s cool-down give 0.2 / 1.5, about 0.13 s.
    cooldown = DamageCooldown() / (1.f + clock.boost.percentSum);
    if (cooldown <= 0.f) cooldown = DamageCooldown();
  }
  if (Time::Now() - lastInflictedDamageTime < cooldown) return;
  lastInflictedDamageTime = Time::Now();
  if (m_SparkVFX) {
    const Vec3 local =
        m_SparkVFX->object()->Parent() ? m_SparkVFX->object()->Parent()->PointToLocal(contact.point) : contact.point;
    // The spark follows the contact only in its parent's y and z; x stays 0.
    m_SparkVFX->object()->SetLocalPosition(Vec3(0.f, local.y, local.z));
    m_SparkVFX->Play();
  }
  RaisePartCollide(AttackerPart(), contact, 0.1f, ApplyCollisionForceCallback());
}

void BladeStormContinousCollider::CollisionExitBehaviour(const Contact&) {
  if (m_SparkVFX) m_SparkVFX->Stop();
}

void BladeStormContinousCollider::BoostSpeedUpFire(float percent) {
  clock.boost.Start(percent);  // Its blades speed up; it has no glow.
  // Percents are taken of the original speed, so boosts add up and don't compound: 25 with 0.3 and
  // 0.2 goes to 32.5, then 37.5.
  m_SpinningSpeed += m_OriginalAttackSpeed * percent;
}

void BladeStormContinousCollider::BoostSpeedUpStop(float percent) {
  if (clock.boost.Stop(percent)) {
    // Copying the original back leaves no rounding error from the earlier sums.
    m_SpinningSpeed = m_OriginalAttackSpeed;
  } else {
    m_SpinningSpeed -= m_OriginalAttackSpeed * percent;
  }
}

}  // namespace qz
