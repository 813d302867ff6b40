/*
 * Swings an arm back and forth by torque, the sign of `smashValue` giving the direction. An
 * endless routine flips that sign twice a round, waiting `timeToLiftUp` after the first flip and
 * the attack cycle after the second, while the physics step keeps pushing in the current
 * direction. Contacts count only while the sign is positive, and then only past a cooldown and a
 * least closing speed.
 */
#include "game/weapons/melee/smasher_behaviour.h"

#include "engine/physics/contact.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"

namespace qz {

ENGINE_DESCRIBE(SmasherBehaviour) {
  FIELD(isModifyMassScale);
  FIELD(minForcePower);
  FIELD(torqueDownSpeed);
  FIELD(torqueUpSpeed);
  FIELD(timeToLiftUp);
  FIELD(smashValue);
  FIELD(m_MeshRendererBooster);
  FIELD(m_SkinnedMeshRenderer);
}

void SmasherBehaviour::OnCreate() {
  PartBehaviour::OnCreate();
  clock.recorded = WeaponClock::RecordedTimeScale();
  torqueValue = torqueUpSpeed;
  if (rb) rb->SetMaxAngularVelocity(100.f);
}

void SmasherBehaviour::OnStart() { Start(StartSmasher()); }

void SmasherBehaviour::PrepareArm() {
  if (isModifyMassScale) {
    const Ref<Joint> joint = Get<Joint>();
    // A strong arm would vault its own robot: to the joint the arm weighs as much as what it hangs on.
    if (joint && joint->connectedBody() && rb && rb->mass() > 1.f && joint->massScale() != 1.f) {
      // A body of 20 and an arm of 4 give a scale of 5, so the joint treats the arm as 20.
      joint->SetMassScale(joint->connectedBody()->mass() / rb->mass());
    }
  }
  torqueValue = smashValue < 1 ? torqueUpSpeed : torqueDownSpeed;
}

Routine SmasherBehaviour::StartSmasher() {
  PrepareArm();
  co_await StartDelay();
  co_await StartBehaviour_CR();
}

void SmasherBehaviour::OnPhysicsStep() {
  if (!rb) return;
  // As a velocity change the torque ignores the arm's inertia, so the authored speeds act alike on
  // light and heavy arms.
  rb->AddTorque(GetRigidbodyAxes() * (Time::kPhysicsStep * static_cast<float>(smashValue) * torqueValue),
                ForceMode::VelocityChange);
}

void SmasherBehaviour::ChangeMomentumDirection() {
  smashValue = -smashValue;
  if (smashValue > 0) {
    // A boost strengthens only the strike; the return keeps its authored speed.
    torqueValue = torqueDownSpeed * (clock.boost.active ? clock.Scale() : 1.f);
  } else {
    torqueValue = torqueUpSpeed;
  }
}

Routine SmasherBehaviour::StartBehaviour_CR() {
  while (true) {
    _isEnable = true;
    ChangeMomentumDirection();
    co_await Seconds(timeToLiftUp);
    // For the second phase the weapon stays enabled only if it is a fixed blade.
    _isEnable = IsFixedBlade();
    ChangeMomentumDirection();
    co_await CustomWaitForSeconds(attackCycleTime);
  }
}

Routine SmasherBehaviour::CustomWaitForSeconds(float time) { return clock.Wait(time); }

bool SmasherBehaviour::IsAbleToDealDamage(const Contact& contact, QueryResult& result) {
  result = QueryResult::Default();
  if (smashValue < 1) return false;
  // While boosted there is no cooldown, so each contact during the strike is judged by its speed
  // alone.
  const float cooldown = clock.boost.active ? 0.f : attackCycleTime;
  if (Time::Now() - lastTimeDealDamage < cooldown) return false;
  // Spent also by a contact too slow to count.
  lastTimeDealDamage = Time::Now();
  // Only speed against the arm's forward axis counts: a purely sideways contact gives 0, however
  // fast it is.
  return Dot(contact.relativeVelocity, -object()->Forward()) >= minForcePower;
}

void SmasherBehaviour::BoostSpeedUpFire(float percent) {
  clock.Start(percent, qzPart, {&m_MeshRendererBooster, &m_SkinnedMeshRenderer});
}

void SmasherBehaviour::BoostSpeedUpStop(float percent) { clock.Stop(percent, qzPart); }

}  // namespace qz
