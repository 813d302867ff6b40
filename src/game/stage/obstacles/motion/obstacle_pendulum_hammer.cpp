/*
 * Swings a hammer on a sine wave and limits and shapes its hits. Each physics step advances a
 * phase and turns the body to the matching angle, while the impact collider calls back here to
 * push the struck chassis.
 */
#include "game/stage/obstacles/motion/obstacle_pendulum_hammer.h"

#include <cmath>
#include <numbers>

#include "engine/physics/rigid_body.h"
#include "game/weapons/colliders/impact_collider.h"

namespace qz {

ENGINE_DESCRIBE(ObstaclePendulumHammer) {
  FIELD(m_MinAngle);
  FIELD(m_MaxAngle);
  FIELD(m_PushForce);
  FIELD(m_Speed);
  FIELD(m_ImpactCollider);
  FIELD(m_LeftHammer);
  FIELD(m_RightHammer);
  FIELD(m_Rigidbody);
}

// The hammer swings from the first moment: no random wake-up.
void ObstaclePendulumHammer::OnStart() {
  if (m_ImpactCollider) {
    m_ImpactCollider->SetApplyCollisionForceCallback(
        [self = Ref<ObstaclePendulumHammer>(this)](const CollisionData& data) {
          if (self) self->HandleApplyCollisionForce(data);
        });
  }
}

float ObstaclePendulumHammer::Angle() const {
  // Maps the sine from -1..1 to 0..1 between the two angles. With -60 and 60, phase 0 gives 0
  // degrees, a quarter turn 60 and three quarters -60.
  return m_MinAngle + (m_MaxAngle - m_MinAngle) * (std::sin(m_Time) + 1.f) / 2.f;
}

void ObstaclePendulumHammer::OnPhysicsStep() {
  m_Time += Time::kPhysicsStep * m_Speed * std::numbers::pi_v<float>;
  if (!m_Rigidbody) return;
  const Quat swing = FromEuler(Angle(), 0.f, 0.f);
  const Ref<SceneObject> parent = object()->Parent();
  // The target rotation is in world space, so the parent's rotation is applied first.
  m_Rigidbody->MoveRotation(parent ? parent->Rotation() * swing : swing);
}

// One hit in a tenth of a second, whoever it strikes.
bool ObstaclePendulumHammer::IsAbleToDealDamage(const Contact&, QueryResult& result) {
  result = QueryResult::Default();
  if (Time::Now() - m_LastTimeDealDamage < 0.1f) return false;
  m_LastTimeDealDamage = Time::Now();
  return true;
}

void ObstaclePendulumHammer::HandleApplyCollisionForce(const CollisionData& data) {
  if (!data.chassisRb || !m_Rigidbody) return;
  const Ref<SceneObject> head = m_Rigidbody->AngularVelocity().y > 0.f ? m_LeftHammer : m_RightHammer;
  if (!head) return;
  // The direction is not normalised, so its length adds to the push: a forward of (0, 0, 1) gives
  // (1, 1.5, 2), about 2.7 long.
  const Vec3 direction = head->Forward() + kUp * 0.5f + Vec3(1.f);
  data.chassisRb->AddForce(direction * data.forceMultiplier * m_PushForce, ForceMode::VelocityChange);
}

}  // namespace qz
