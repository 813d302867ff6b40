/*
 * Moves a called drone in two ways: a timed flight that sets its position directly, and a physics
 * step that drives its rigid body toward a hover point. _isDoingAppearEffect decides between them,
 * and the flight clears it as its last act. Init readies the drone, Appear brings it in, and from
 * then on _target decides whether it hovers by an enemy or, when null, by its owner. Derived
 * classes supply the gun through three hooks, with ActiveGun as the switch.
 */
#include "game/skills/summons/drone_behavior.h"

#include "engine/core/math/noise.h"
#include "engine/core/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/skills/active_skill_caster.h"
#include "game/skills/summons/summon_targets.h"

namespace qz {

namespace {

Vec3 UnitOrZero(Vec3 v) { return Length(v) < 1e-5f ? kZero : v / Length(v); }

// A zero axis gives no rotation, which is the case for a drone at rest, whose velocity has no
// direction to lean in.
Quat TurnAbout(float degrees, Vec3 axis) {
  const Vec3 unit = UnitOrZero(axis);
  return unit == kZero ? kNoRotation : AngleAxis(degrees, unit);
}

}  // namespace

ENGINE_DESCRIBE(DroneBehavior) {
  REQUIRED(_rigidbody);
  REQUIRED(_modelRoot);
  FIELD(_tiltSpeed);
  FIELD(_tiltMax);
  FIELD(_slowDownRange);
  FIELD(_targetKeepDistance);
  FIELD(_appearTime);
  FIELD(_appearAnimCurve);
  FIELD(_speedMaxCurve);
  FIELD(_renderers);
}

void DroneBehavior::Init(Ref<QZRobot> owner, Ref<Material> material, float hpPercentDamage, float damagePerHitRatio,
                         float speed, float attackRange, float flyHeight) {
  // Shifts this drone's place in the sway noise, so that drones reading the same clock do not rock
  // in step.
  _randomOffset = Random().Range(0.f, 1.f);
  _owner = owner;
  // A pooled drone comes back with its gun off and no prey.
  ActiveGun(false);
  _target = nullptr;
  _hpPercentDamage = hpPercentDamage;
  _damagePerHitRatio = damagePerHitRatio;
  _speedMax = speed;
  _attackRange = attackRange;
  _flyHeight = flyHeight;
  _rigidbody->SetVelocity(kZero);
  for (const Ref<Renderer>& renderer : _renderers) {
    if (renderer && material) renderer->SetSharedMaterial(material);
  }
}

void DroneBehavior::InitTargetID(std::shared_ptr<std::set<int>> targetIDs, Ref<ActiveSkillSO> skill) {
  m_TargetIDs = std::move(targetIDs);
  m_ActiveSkillSO = skill;
}

// A plain product: a share of 0.1, 1000 health, a hit ratio of 0.5 and a multiplier of 1.2 give
// 60. Without an owner it is zero.
float DroneBehavior::GetDamage() {
  if (!_owner) return 0.f;
  return _hpPercentDamage * _owner->MaxHealth() * _damagePerHitRatio * _owner->AtkMultiplier();
}

// The hooks run only on a change of state, so repeated calls do not restart or stop the gun twice.
// The flag changes before the hook runs.
void DroneBehavior::ActiveGun(bool active) {
  if (active == _isGunActivated) return;
  _isGunActivated = active;
  if (active) {
    OnActiveGun();
  } else {
    OnDeactiveGun();
  }
}

Ref<SceneObject> DroneBehavior::ChassisOf(const Ref<QZRobot>& robot) const {
  return robot ? robot->ChassisInstanceTransform() : nullptr;
}

Ref<SceneObject> DroneBehavior::TargetChassis() const { return ChassisOf(_target); }

void DroneBehavior::Appear(Vec3 startOffset, Vec3 endOffset) {
  if (QZSoundUtility::IsOnSound()) {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
      sounds->PlaySFX(SFX::DroneAppear, 1.f);
      sounds->PlayLoopSFX(SFX::DroneFlying, 1.f, true, true, object());
    }
  }
  ActiveGun(false);
  _isDoingAppearEffect = true;
  // Two flights would both set the position. A flight stopped here does not reach its end, so its
  // callback is not called.
  flight.Stop();
  flight = Start(Flight(startOffset, endOffset, false, nullptr));
}

void DroneBehavior::Disappear(Vec3 startOffset, Vec3 endOffset, DisappearCallback callback) {
  // A drone on its way out has no prey, so that no gun lights again as it leaves.
  _target = nullptr;
  ActiveGun(false);
  _isDoingAppearEffect = true;
  flight.Stop();
  flight = Start(Flight(startOffset, endOffset, true, std::move(callback)));
}

Routine DroneBehavior::Flight(Vec3 start, Vec3 end, bool leaving, DisappearCallback callback) {
  // Works back to the owner's place from where the drone stands, as a fallback for an owner
  // without a chassis.
  Vec3 owner = object()->Position() - start;
  const auto progress = [&](float t) {
    // Leaving plays the arrival curve backwards: if the curve gives 0.6 at 0.25, the departure is
    // at 1 - 0.6 = 0.4 when t is 0.75.
    return leaving ? 1.f - _appearAnimCurve.Evaluate(1.f - t) : _appearAnimCurve.Evaluate(t);
  };
  for (float elapsed = 0.f; elapsed < _appearTime; elapsed += Time::Delta()) {
    // The flight follows a moving owner, and holds its last place when the owner's body is gone.
    if (const Ref<SceneObject> chassis = ChassisOf(_owner)) owner = chassis->Position();
    object()->SetPosition(owner + start + (end - start) * Clamp01(progress(elapsed / _appearTime)));
    co_await NextFrame();
  }
  if (const Ref<SceneObject> chassis = ChassisOf(_owner)) owner = chassis->Position();
  // The loop ends without a step at exactly full time, so the end point is set here. With an
  // _appearTime of zero this is the whole flight.
  object()->SetPosition(owner + end);
  _rigidbody->SetVelocity(kZero);
  if (callback) callback(this);
  if (leaving) {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->StopLoopSFX(object());
  }
  // Cleared last, so the physics step does not steer the drone while the callback runs.
  _isDoingAppearEffect = false;
}

void DroneBehavior::OnPhysicsStep() {
  UpdateMovement();
  UpdateGunAim();
}

void DroneBehavior::UpdateMovement() {
  if (_isDoingAppearEffect) return;
  const Ref<SceneObject> followed = TargetChassis() ? TargetChassis() : ChassisOf(_owner);
  if (!followed) {
    _rigidbody->SetVelocity(kZero);
    return;
  }
  const Vec3 here = object()->Position();
  const Vec3 hover = followed->Position() + kUp * _flyHeight;
  const Vec3 velocity = _rigidbody->Velocity();
  const Vec3 toward = hover - here;
  const Vec3 u = UnitOrZero(toward);
  const Vec3 h = UnitOrZero(WithY(toward, 0.f));
  // The share of full speed, from 0 to 1; it fades the sway out and the lean in.
  const float w = _speedMax > 0.f ? Clamp01(Length(velocity) / _speedMax) : 0.f;
  const float n = PerlinNoise(Time::Now() * 0.6f + _randomOffset);
  // At rest the sway reaches up to 22.5 degrees to either side for noise from 0 to 1; at half
  // speed a quarter of that is left.
  const Quat sway = TurnAbout((n - 0.5f) * ((1.f - w) * (1.f - w) * 45.f), h);
  // Leans the top toward the direction of travel, by 10 degrees at half speed when _tiltMax is 20.
  const Quat tilt = TurnAbout(-_tiltMax * w, Cross(velocity, kUp));
  const Quat q = sway * tilt;
  // Straight above or below the goal there is no level direction, so the model keeps its own
  // heading.
  const Vec3 heading = h != kZero ? h : UnitOrZero(WithY(_modelRoot->Forward(), 0.f));
  if (heading != kZero) {
    const Quat wanted = LookRotation(q * heading, q * kUp);
    _modelRoot->SetRotation(RotateTowards(_modelRoot->Rotation(), wanted, _tiltSpeed * Time::Delta()));
  }
  // By its owner the drone keeps half the distance, held between 1 and 3: a setting of 2 gives 1,
  // and 10 gives 3.
  const float keep = TargetChassis() ? _targetKeepDistance : Clamp(_targetKeepDistance * 0.5f, 1.f, 3.f);
  // The goal lies short of the hover point by that distance. With 2 to keep, a drone 5 away moves
  // 3 closer, and one only 1 away backs off by 1.
  const Vec3 destination = hover - u * keep;
  const float distance = Length(destination - here);
  const Vec3 m = UnitOrZero(destination - here);
  const float speed =
      _speedMax *
      (distance <= _slowDownRange && _slowDownRange > 0.f ? _speedMaxCurve.Evaluate(distance / _slowDownRange) : 1.f);
  // Adding the difference to the present velocity makes it the wanted one in a single step,
  // whatever the body's mass.
  _rigidbody->AddForce(m * speed - velocity, ForceMode::VelocityChange);
}

void DroneBehavior::ReportHit(Ref<IDamagable> damagable) {
  try {
    auto* part = dynamic_cast<QZPart*>(damagable.get());
    const Ref<QZChassis> chassis = part ? PartChassis(*part) : nullptr;
    if (!chassis || !IsLocalPlayer(*chassis->Robot()) || !m_ActiveSkillSO || !m_TargetIDs) return;
    const Ref<CarPhysics> car = chassis->CarPhysics();
    const Ref<Collider> ground = car ? car->CurrentRaycastHitTarget().collider : nullptr;
    // Hits taken with no ground under the car share the id 0, so together they are told once.
    const int id = ground ? ground->InstanceId() : 0;
    if (!m_TargetIDs->insert(id).second) return;
    GameEventHandler::Invoke(LogFirebaseEventCode::AffectedByOpponentSkill, m_ActiveSkillSO->GetDisplayName());
  } catch (const std::exception& exception) {
    LogException(exception);
    LogError("{}-{}", LogErrorKeyGA::Key, exception.what());
  }
}

void DroneBehavior::OnDestroy() {
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->StopLoopSFX(object());
}

}  // namespace qz
