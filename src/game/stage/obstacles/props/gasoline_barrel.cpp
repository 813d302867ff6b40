/*
 * Turns a weapon hit, outside damage or a hard enough contact into a single explosion. These ways
 * meet in Break, which lights the fire if there is ground below, swaps the whole barrel for its
 * splinters and calls Explode; hasExploded then turns later calls of Break away. Two coroutines
 * carry on after the blast, one for the fire and one for the splinters. Each raises its own flag
 * when it ends, and FinishIfDone destroys the barrel only when both flags are up.
 */
#include "game/stage/obstacles/props/gasoline_barrel.h"

#include <algorithm>

#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/foundation/callbacks/contact_callbacks.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/stage/obstacles/stage_interaction.h"
#include "game/weapons/colliders/qz_collider.h"
#include "game/weapons/part_behaviour.h"
#include "game/weapons/weapons_events.h"

namespace qz {

ENGINE_DESCRIBE(GasolineBarrel) {
  FIELD(m_IsCollisionBreak);
  FIELD(_maxHealPoint);
  FIELD(_lifeTime);
  FIELD(_mainCollider);
  FIELD(_mainrig);
  FIELD(_mainMeshObject);
  FIELD(_objectBreak);
  FIELD(_splinterForce);
  FIELD(_breakForceMagnitudeThreshold);
  FIELD(m_IsActiveGravity);
  FIELD(m_FallSpeed);
  FIELD(m_ZoneExplode);
  FIELD(_damage);
  FIELD(_force);
  FIELD(_stunCarPhysicsDuration);
  FIELD(_explosionEffect);
  FIELD(fireDoTField);
  FIELD(fireDoTFieldVFX);
  FIELD(fireDoTFieldTrigger);
  FIELD(_causeDamageSpeedPerSec);
  FIELD(_damagePerWave);
  FIELD(_duration);
}

namespace {
constexpr std::string_view kObjectType = "GasolineBarrel";
}

void GasolineBarrel::OnCreate() {
  // The splinters' holder is switched on only in Break, so inactive children have to be included,
  // or bodies under a hidden holder would be missed.
  if (_objectBreak) _splinters = _objectBreak->GetAllInChildren<RigidBody>(Inactive::Include);
  GameEventHandler::AddActionEvent(CollisionEventCode::OnPartCollide, this, &GasolineBarrel::HandlePartCollide);
  _healPoint = _maxHealPoint;
  if (fireDoTFieldTrigger) {
    fireDoTFieldTrigger->onTriggerEnter.Add(this, &GasolineBarrel::OnFieldEnter);
    fireDoTFieldTrigger->onTriggerExit.Add(this, &GasolineBarrel::OnFieldExit);
  }
}

void GasolineBarrel::OnDestroy() {
  GameEventHandler::RemoveActionEvent(CollisionEventCode::OnPartCollide, this, &GasolineBarrel::HandlePartCollide);
}

void GasolineBarrel::OnFrame() {
  // An acceleration ignores mass, so heavy and light barrels get the same extra pull downwards.
  if (m_IsActiveGravity && _mainrig) _mainrig->AddForce(kDown * m_FallSpeed, ForceMode::Acceleration);
}

void GasolineBarrel::HandlePartCollide(const EventParams& parameters) {
  if (hasExploded) return;
  if (const Ref<QZPart> attacker = QZCollider::PartStriking(parameters, *object())) ReceiveDamage(*attacker, 0.f);
}

void GasolineBarrel::OnContactEnter(const Contact& contact) {
  const Ref<SceneObject> other = contact.OtherObject();
  if (m_IsCollisionBreak && other) {
    if (const Ref<QZPart> part = other->Get<QZPart>()) {
      ReportStageInteraction(part, kObjectType);
      Break();
      return;
    }
    if (other->Get<PartBehaviour>()) Break();
  }
  // Holds for whatever it touches, with or without m_IsCollisionBreak. With the default threshold
  // of 10, an impulse of 12 breaks it and one of exactly 10 does not. If the weapon check above
  // has just broken it, hasExploded is already set.
  if (!hasExploded && Length(contact.impulse) > _breakForceMagnitudeThreshold) Break();
}

void GasolineBarrel::ReceiveDamage(IAttackable& attacker, float) {
  // Another barrel's blast also arrives here, but as an attacker that is no part, so it sets this
  // barrel off without a report.
  if (auto* part = dynamic_cast<QZPart*>(&attacker)) ReportStageInteraction(Ref<QZPart>(part), kObjectType);
  Break();
}

void GasolineBarrel::Break() {
  if (hasExploded) return;
  // From the barrel's middle, so that a barrel standing on the ground finds it.
  const Vec3 from = _mainCollider ? _mainCollider->WorldBounds().center : object()->Position();
  if (const auto ground = Physics::Raycast(from, kDown, m_ZoneExplode, LayerMask::Named({"Ground"}));
      ground && fireDoTField) {
    fireDoTField->SetPosition(ground->point);
    // The fire lies level even if the barrel has tipped over.
    fireDoTField->SetRotation(kNoRotation);
    fireDoTField->SetActive(true);
    Start(Burn());
  }
  // The object has to stay for its coroutines after the blast, so its body is frozen before the
  // collider goes; otherwise it could drop through the ground.
  if (_mainrig) _mainrig->SetKinematic(true);
  if (_mainCollider) _mainCollider->SetEnabled(false);
  if (_mainMeshObject) _mainMeshObject->SetEnabled(false);
  // The splinters are switched on before Explode, which throws them.
  if (_objectBreak) _objectBreak->SetActive(true);
  Explode();
  Start(ClearSplinters());
}

void GasolineBarrel::Explode() {
  const Vec3 at = object()->Position();
  if (_explosionEffect) {
    _explosionEffect->object()->SetActive(true);
    _explosionEffect->object()->SetRotation(kNoRotation);
    _explosionEffect->Play();
  }
  const BlastReach reach = m_Hits.Sweep(*object(), at, m_ZoneExplode, {.loosePartsAreOthers = false});
  for (const Ref<QZPart>& part : reach.robotParts) {
    const Ref<QZChassis> chassis = part->RobotChassis();
    // Damage and push both go to the chassis, so a part that has none is passed over.
    if (!chassis) continue;
    chassis->ReceiveDamage(*this, 0.f);
    PushRobot(chassis);
  }
  for (const Ref<IDamagable>& other : reach.others) {
    if (other) other->ReceiveDamage(*this, _damage);
  }
  for (const Ref<RigidBody>& splinter : _splinters) {
    if (!splinter) continue;
    const Vec3 away = splinter->Position() - at;
    // A splinter at the barrel's own position has no direction to normalize, so it only gets the
    // upward push. With a force of 1000, one lying level beside the barrel gets 1000 outwards and
    // 500 up.
    const Vec3 direction = Length(away) < 1e-5f ? kZero : Normalized(away);
    splinter->AddForce((direction + kUp * 0.5f) * _splinterForce, ForceMode::VelocityChange);
  }
  // Set after the damage loops because GetDamage depends on it: a target that asks during the
  // blast, as ObstacleBreak does, is told _damage, 100 by default, while later fire waves count as
  // _damagePerWave, 6 by default.
  hasExploded = true;
}

void GasolineBarrel::PushRobot(const Ref<QZChassis>& chassis) {
  const Ref<RigidBody> body = chassis->RobotBaseBody();
  if (!body) return;
  // The stun comes before the health check, so a robot with health at or below _damage is stunned
  // but not thrown.
  if (const Ref<CarPhysics> car = chassis->CarPhysics()) Start(StunCar(car));
  const Ref<QZRobot> robot = chassis->Robot();
  if (!robot || robot->Health() <= _damage) return;
  const Vec3 away = body->Position() - object()->Position();
  const Vec3 direction = Length(away) < 1e-5f ? kZero : Normalized(away);
  body->AddForce(direction * _force, ForceMode::VelocityChange);
  body->AddForce(kUp * (_force / 5.f), ForceMode::VelocityChange);
}

// Takes the reference by value, since the coroutine outlives the local variable in PushRobot. The
// car is tested again after the wait because it may have been destroyed meanwhile.
Routine GasolineBarrel::StunCar(Ref<CarPhysics> car) {
  car->SetCanMove(false);
  co_await Seconds(_stunCarPhysicsDuration);
  if (car) car->SetCanMove(true);
}

void GasolineBarrel::OnFieldEnter(Ref<Collider> other) {
  if (!other) return;
  const Ref<QZPart> part = other->object()->Get<QZPart>();
  // Only an object with both a part and CarPhysics is listed, so a robot's other pieces do not
  // each draw fire damage.
  if (part && other->object()->Get<CarPhysics>()) _qzPartsTrigger.push_back(part);
}

void GasolineBarrel::OnFieldExit(Ref<Collider> other) {
  if (!other) return;
  if (const Ref<QZPart> part = other->object()->Get<QZPart>()) std::erase(_qzPartsTrigger, part);
}

Routine GasolineBarrel::Burn() {
  const float start = Time::Now();
  while (Time::Now() - start < _duration) {
    // A robot that died or was built again leaves its old pieces behind; those are skipped.
    std::erase_if(_qzPartsTrigger, [](const Ref<QZPart>& part) { return !part; });
    // Loops over a copy, because a hit that makes something enter or leave the field would change
    // the list and break a loop over it.
    const std::vector<Ref<QZPart>> standing = _qzPartsTrigger;
    for (const Ref<QZPart>& part : standing) {
      if (!part) continue;
      const Ref<QZChassis> chassis = part->RobotChassis();
      const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
      if (robot && robot->Health() > 0.f) part->ReceiveDamage(*this, 0.f);
    }
    // The wait follows the wave, so the first wave comes without delay. With the defaults, 3
    // seconds at 0.2 apart give about 15 waves.
    co_await Seconds(_causeDamageSpeedPerSec);
  }
  if (fireDoTFieldVFX) fireDoTFieldVFX->Stop();
  hasDestroyedFireDoTField = true;
  FinishIfDone();
}

Routine GasolineBarrel::ClearSplinters() {
  co_await Seconds(_lifeTime);
  for (const Ref<RigidBody>& splinter : _splinters) {
    if (!splinter) continue;
    // One splinter goes every 0.1 seconds. With the default _lifeTime of 2 and twenty splinters,
    // this ends about 4 seconds after the blast, later than a fire of 3 seconds.
    splinter->object()->SetActive(false);
    co_await Seconds(0.1f);
  }
  hasDestroyedAllSplinters = true;
  FinishIfDone();
}

// The barrel stands in a holder of its own, which goes once the fire is out and the splinters are gone.
void GasolineBarrel::FinishIfDone() {
  if (!hasDestroyedAllSplinters || !hasDestroyedFireDoTField) return;
  if (const Ref<SceneObject> holder = object()->Parent()) {
    Destroy(holder);
  } else {
    Destroy(object());
  }
}

}  // namespace qz
