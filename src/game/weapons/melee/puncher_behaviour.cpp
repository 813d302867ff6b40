/*
 * Fires a fist along a configurable joint in an endless cycle of out, back and rest. `Punch` moves
 * the joint's target and swaps its drive, while the weapon collider and `m_IsPunching` are on only
 * during the outward part. The collider calls back when it pushes something, which closes that
 * damage window early and shoves the victim's chassis. Each late frame the pipe is rescaled from
 * the fist's position. The stage's variant shares all this but does not wait to be enabled and
 * stretches its pipe three times as much.
 */
#include "game/weapons/melee/puncher_behaviour.h"

#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/robot/body/collision_records.h"
#include "game/weapons/colliders/qz_collider.h"

namespace qz {

ENGINE_DESCRIBE(SerializedJointDrive) {
  FIELD(m_PositionSpring);
  FIELD(m_PositionDamper);
  FIELD(m_MaximumForce);
}

ENGINE_DESCRIBE(PuncherBehaviour) {
  FIELD(pushForce);
  FIELD(punchForwardDelayTime);
  FIELD(goBackwardDelayTime);
  REQUIRED(originPoint);
  REQUIRED(destinationPoint);
  FIELD(puncherPipe);
  REQUIRED(qzCollider);
  REQUIRED(puncherJoint);
  FIELD(forwardJointDrive);
  FIELD(backwardJointDrive);
  FIELD(m_MeshRendererBooster);
  FIELD(m_SkinnedMeshRendererBooster);
}
ENGINE_DESCRIBE(ObstaclePuncherBehavior) {}

void PuncherBehaviour::OnStart() { Start(StartPuncher()); }

Routine PuncherBehaviour::StartPuncher() {
  clock.recorded = WeaponClock::RecordedTimeScale();
  if (qzCollider) {
    qzCollider->SetApplyCollisionForceCallback([self = Ref<PuncherBehaviour>(this)](const CollisionData& data) {
      // The collider keeps this callback, so `self` is checked in case the puncher has gone by the
      // time it is called.
      if (self) self->HandleApplyCollisionForce(data);
    });
  }
  if (puncherPipe) originLocalScale = puncherPipe->LocalScale();
  co_await StartDelay();
  Start(DOPunch_CR());
}

Routine PuncherBehaviour::Punch() {
  const float scale = object()->LocalScale().z;
  if (qzCollider) qzCollider->SetEnabled(true);
  puncherJoint->linearLimit = scale * Distance(originPoint->Position(), destinationPoint->Position());
  m_IsPunching = true;
  const float d = originPoint->PointToLocal(destinationPoint->Position()).z;
  // The joint's target runs opposite to the wanted travel, hence the minus: with a local distance
  // of 1.5 and a scale of 2 the target z is -3.
  puncherJoint->targetPosition = Vec3(0.f, 0.f, scale * -d);
  puncherJoint->zDrive = forwardJointDrive.ToDrive();
  co_await Seconds(punchForwardDelayTime);
  // A punch that has landed is already closed by `HandleApplyCollisionForce`; this closes one that
  // hit nothing. Either way the fist travels out for the full delay.
  if (qzCollider) qzCollider->SetEnabled(false);
  if (puncherJoint) {
    puncherJoint->targetPosition = kZero;
    puncherJoint->zDrive = backwardJointDrive.ToDrive();
  }
  m_IsPunching = false;
  co_await Seconds(goBackwardDelayTime);
  if (puncherJoint) puncherJoint->linearLimit = 0.f;  // Locked until the next punch.
  // The time spent pulling back is part of the cycle: with a cycle of 2 and a return of 0.5, the
  // rest is 1.5 on the weapon's clock.
  co_await CustomWaitForSeconds(attackCycleTime - goBackwardDelayTime);
}

Routine PuncherBehaviour::DOPunch_CR() {
  while (puncherJoint) {
    // Off while its robot is disarmed.
    if (!IsEnabled()) co_await Until([this] { return IsEnabled(); });
    // The joint may have been lost during the wait above, and `Punch` uses it without a check at
    // its start.
    if (!puncherJoint) break;
    co_await Punch();
  }
}

Routine ObstaclePuncherBehavior::DOPunch_CR() {
  while (puncherJoint) co_await Punch();
}

Routine PuncherBehaviour::CustomWaitForSeconds(float time) { return clock.Wait(time); }

bool PuncherBehaviour::IsAbleToDealDamage(const Contact&, QueryResult& result) {
  result = QueryResult::Default();
  return m_IsPunching;
}

void PuncherBehaviour::HandleApplyCollisionForce(const CollisionData& data) {
  // Closed before the push is applied, so one punch shoves only once.
  if (qzCollider) qzCollider->SetEnabled(false);
  m_IsPunching = false;
  if (data.chassisRb && puncherJoint) {
    data.chassisRb->AddForce(puncherJoint->object()->Forward() * pushForce * data.forceMultiplier,
                             ForceMode::VelocityChange);
  }
}

void PuncherBehaviour::StretchPipe(float factor) {
  if (!puncherJoint || !puncherPipe || !qzCollider) return;
  // With the fist at local z 0.5 and an original pipe scale of 2, the robot's puncher passes 2/3
  // and gets 1, while the stage's passes 2 and gets 3.
  const float z = qzCollider->object()->LocalPosition().z * 3.f * factor;
  puncherPipe->SetLocalScale(Vec3(originLocalScale.x, originLocalScale.y, z));
}

void PuncherBehaviour::OnLateFrame() { StretchPipe(originLocalScale.z / 3.f); }

void ObstaclePuncherBehavior::OnLateFrame() { StretchPipe(originLocalScale.z); }

void PuncherBehaviour::BoostSpeedUpFire(float percent) {
  clock.Start(percent, qzPart, {&m_SkinnedMeshRendererBooster, &m_MeshRendererBooster});
}

void PuncherBehaviour::BoostSpeedUpStop(float percent) { clock.Stop(percent, qzPart); }

}  // namespace qz
