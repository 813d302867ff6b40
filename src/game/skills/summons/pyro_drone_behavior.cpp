/*
 * Aims a flamethrower at the drone's prey and works it in timed blasts, hurting what stands in the
 * flame. UpdateGunAim decides from two time stamps whether the fire should burn and hands the wish
 * to ActiveGun; OnActiveGun and OnDeactiveGun switch effect, sound and trigger listener and move
 * the stamps on. While the listener is on, HandleFireHitObject turns trigger contacts into damage.
 */
#include "game/skills/summons/pyro_drone_behavior.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/foundation/callbacks/contact_callbacks.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/qz_robot.h"
#include "game/skills/summons/summon_targets.h"

namespace qz {

namespace {

constexpr float kHitSpacing = 0.2f;  ///< Seconds between two burns of one drone, whoever is in the flame.

}  // namespace

ENGINE_DESCRIBE(PyroDroneBehavior) {
  FIELD(_gunRotateSpeed);
  REQUIRED(_gunTrs);
  REQUIRED(_onTriggerCallback);
  REQUIRED(_activatedFire);
  FIELD(_shootingCD);
  FIELD(_shootingTime);
}

void PyroDroneBehavior::Init(Ref<QZRobot> owner, Ref<Material> material, float hpPercentDamage, float damagePerHitRatio,
                             float speed, float attackRange, float flyHeight) {
  // Equal stamps mean a rest that is over as soon as the clock moves on, so the first blast needs
  // no wait once prey is in range.
  _nextTimeGunOff = _nextTimeGunOn = Time::Now();
  DroneBehavior::Init(owner, material, hpPercentDamage, damagePerHitRatio, speed, attackRange, flyHeight);
}

void PyroDroneBehavior::OnPhysicsStep() {
  _receivedDmgThisFrameRobots.clear();
  DroneBehavior::OnPhysicsStep();
}

void PyroDroneBehavior::UpdateGunAim() {
  const float step = _gunRotateSpeed * Time::Delta();
  const Ref<SceneObject> prey = TargetChassis();
  if (!prey) {
    _gunTrs->SetLocalRotation(RotateTowards(_gunTrs->LocalRotation(), FromEuler(Vec3(0.f, 180.f, 0.f)), step));
    ActiveGun(false);
    return;
  }
  const Vec3 here = object()->Position();
  bool wanted = false;
  if (Length(prey->Position() - here) <= _attackRange) {
    const float now = Time::Now();
    // An off stamp later than the on stamp marks a blast under way, otherwise the gun rests. With
    // 2 s of fire and 1 s of pause, a blast begun at 10 sets off to 12 and burns until then;
    // stopping at 12 puts both at 13, and the next may start after that.
    wanted = _nextTimeGunOff <= _nextTimeGunOn ? now > _nextTimeGunOn : now < _nextTimeGunOff;
  }
  ActiveGun(wanted);
  // The flame leaves the nozzle backwards, so the nozzle's forward points from the prey to the drone.
  const Vec3 away = here - prey->Position();
  if (Length(away) > 1e-5f) {
    // The up hint leans forward because plain up would be parallel to the look direction with the
    // prey straight below, leaving the roll undefined.
    const Quat look = LookRotation(away, kUp + object()->Forward());
    _gunTrs->SetRotation(RotateTowards(_gunTrs->Rotation(), look, step));
  }
}

void PyroDroneBehavior::OnActiveGun() {
  _activatedFire->Play();
  _onTriggerCallback->onTriggerStay.Add(this, &PyroDroneBehavior::HandleFireHitObject);
  _nextTimeGunOff = Time::Now() + _shootingTime;
  if (QZSoundUtility::IsOnSound()) {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
      sounds->PlayLoopSFX(SFX::Flamethrower, 0.25f, true, true, _gunTrs);
    }
  }
}

void PyroDroneBehavior::OnDeactiveGun() {
  _activatedFire->Stop();
  _onTriggerCallback->onTriggerStay.Remove(this, &PyroDroneBehavior::HandleFireHitObject);
  _nextTimeGunOff = _nextTimeGunOn = Time::Now() + _shootingCD;
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->StopLoopSFX(_gunTrs);
}

void PyroDroneBehavior::HandleFireHitObject(Ref<Collider> collider) {
  const float now = Time::Now();
  if (now - _lastInflictedDamageTime < kHitSpacing || !collider) return;
  const Ref<RigidBody> body = collider->Body();
  if (!body) return;
  const Ref<IDamagable> damagable = body->object()->Get<IDamagable>();
  if (!damagable) return;
  // Damagables that are no robot part, and parts without a robot, skip the team check and burn
  // too.
  if (auto* part = dynamic_cast<QZPart*>(damagable.get())) {
    if (const Ref<QZRobot> robot = PartRobot(*part)) {
      // Teammates stand in the flame unharmed, as does the owner.
      if (!IsSummonEnemy(_owner, *robot) ||
          std::ranges::find(_receivedDmgThisFrameRobots, robot) != _receivedDmgThisFrameRobots.end()) {
        return;
      }
      _receivedDmgThisFrameRobots.push_back(robot);
    }
  }
  // Stamped only when a burn lands, so a teammate standing in the flame does not use up the gap
  // for an enemy.
  _lastInflictedDamageTime = now;
  damagable->ReceiveDamage(*this, 0.f);
}

void PyroDroneBehavior::OnDestroy() {
  DroneBehavior::OnDestroy();
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->StopLoopSFX(_gunTrs);
}

}  // namespace qz
