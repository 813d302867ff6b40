/*
 * Runs a turret that cycles through dark, charging and active phases and strikes at robots inside
 * its trigger sphere. Trigger callbacks keep the list of parts in the zone. While strikes run, one
 * coroutine picks a random target from that list every 0.3 seconds and another fires at the
 * current pick at its own interval; the two meet in _qzpartAttack. The phase loop starts and stops
 * both.
 */
#include "game/weapons/electric/tesla_turet_behavior.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/core/math/random.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/tween/tween.h"
#include "game/foundation/callbacks/contact_callbacks.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/weapons/colliders/qz_collider.h"
#include "game/weapons/electric/sight_line_strike.h"
#include "game/weapons/electric/tesla_glow.h"

namespace qz {

ENGINE_DESCRIBE(TeslaTuretBehavior) {
  FIELD(_pointStart);
  FIELD(_pointEnd);
  FIELD(_zoneCollider);
  FIELD(_electricVfx);
  FIELD(_lightningSphere);
  FIELD(_nextAttackInSecond);
  FIELD(_lengthZone);
  FIELD(activeSphereColor);
  FIELD(_firstElectricState);
  FIELD(_startDelay);
  FIELD(_inactiveInSecond);
  FIELD(_chargeInSecond);
  FIELD(_activeInSecond);
  FIELD(_ignoreMask);
  FIELD(_audioSourceTurret);
  FIELD(_vfxColliderPrefab);
  FIELD(_lightningBehavior);
  FIELD(_triggerInZoneCallback);
}

namespace {
constexpr float kPickInterval = 0.3f;
constexpr float kSphereDimming = 0.25f;
const Color kDark{0.f, 0.f, 0.f, 1.f};
}  // namespace

void TeslaTuretBehavior::OnCreate() {
  PartBehaviour::OnCreate();
  // _lengthZone sets the reach through this radius alone; the strike code does not measure
  // distance again.
  if (_zoneCollider) _zoneCollider->SetRadius(_lengthZone);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this, &TeslaTuretBehavior::OnCompleteBattle);
}

// Its own cycle takes the place of the random start delay.
void TeslaTuretBehavior::OnStart() {
  // Room for a battle's robots, which enter and leave the sphere in physics steps.
  constexpr size_t kRobotsAtOnce = 16;
  _qzparts.reserve(kRobotsAtOnce);
  _qzPartInZoneSaveDictionary.reserve(kRobotsAtOnce);
  if (_triggerInZoneCallback) {
    // The callbacks sort by part and car themselves, so the tag filter is switched off.
    _triggerInZoneCallback->isFilterByTag = false;
    _triggerInZoneCallback->onTriggerEnter.Add(this, &TeslaTuretBehavior::OnTriggerEnterCallback);
    _triggerInZoneCallback->onTriggerExit.Add(this, &TeslaTuretBehavior::OnTriggerExitCallback);
  }
  _loopActiveCR.Stop();
  _loopActiveCR = Start(OnActiveAndInActiveElectic());
}

void TeslaTuretBehavior::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                      &TeslaTuretBehavior::OnCompleteBattle);
}

void TeslaTuretBehavior::OnCompleteBattle() { _startBehaviorCR.Stop(); }

void TeslaTuretBehavior::SetSphereColor(Color color, float duration) {
  TweenTeslaGlow(*this, sphereMaterial, _lightningSphere, color, duration);
}

void TeslaTuretBehavior::StopStrikes() {
  _checkDistanceNearestOpponentInZoneCR.Stop();
  _startBehaviorCR.Stop();
}

void TeslaTuretBehavior::StartStrikes() {
  // Any running pair is stopped first, so two calls in a row do not leave two pickers and two
  // strikers at work.
  StopStrikes();
  _checkDistanceNearestOpponentInZoneCR = Start(CheckRandomOpponentInZone());
  _startBehaviorCR = Start(StartBehavior());
}

Routine TeslaTuretBehavior::OnActiveAndInActiveElectic() {
  SetSphereColor(kDark, 0.f);
  co_await Seconds(_startDelay);
  int phase = static_cast<int>(_firstElectricState);
  while (true) {
    switch (static_cast<ElectricState>(phase)) {
      case ElectricState::Inactive:
        // The active phase leaves its effect and its strikes running when its wait ends; this
        // state switches them off.
        if (_electricVfx) _electricVfx->Stop();
        SetSphereColor(kDark, kSphereDimming);
        StopStrikes();
        co_await Seconds(_inactiveInSecond);
        break;
      case ElectricState::Charge:
        SetSphereColor(activeSphereColor, _chargeInSecond);
        co_await Seconds(_chargeInSecond);
        break;
      default:
        if (_electricVfx) _electricVfx->Play();
        StartStrikes();
        co_await Seconds(_activeInSecond);
        break;
    }
    // Steps through the states by number, 0, 1, 2 and then (2 + 1) % 3 = 0, so the order of
    // ElectricState's values is the order of the cycle.
    phase = (phase + 1) % 3;
  }
}

Routine TeslaTuretBehavior::CheckRandomOpponentInZone() {
  while (true) {
    // Parts of bodies that were destroyed, and robots that died, drop out.
    std::erase_if(_qzparts, [](const Ref<QZPart>& part) {
      // A part without a chassis or a robot, such as an obstacle's, is dropped here as well.
      if (!part) return true;
      const Ref<QZChassis> chassis = part->RobotChassis();
      const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
      return !robot || robot->Health() <= 0.f;
    });
    // Cleared before each pick, so an empty zone or a disabled part leaves no target and the
    // turret holds fire until a later round.
    _qzpartAttack = nullptr;
    if (!_qzparts.empty()) {
      const Ref<QZPart> pick = _qzparts[Random().Range(0, static_cast<int>(_qzparts.size()))];
      if (pick && pick->IsEnabled()) _qzpartAttack = pick;
    }
    co_await Seconds(kPickInterval);
  }
}

// The middle of the part's box rather than its origin, which for a body lies on the floor.
Vec3 TeslaTuretBehavior::AimPoint(const QZPart& part) {
  const Ref<Collider> collider = part.object()->Get<Collider>();
  // A part without a collider has no box to aim at, so its origin has to do.
  return collider ? collider->WorldBounds().center : part.object()->Position();
}

Routine TeslaTuretBehavior::StartBehavior() {
  while (true) {
    // A disarmed robot's turret holds its bolts.
    if (_lightningBehavior && _qzpartAttack && _pointStart && _pointEnd && !IsRobotDisarmed()) {
      if (StrikeAlongSightLine(*_pointStart, *_pointEnd, AimPoint(*_qzpartAttack), _ignoreMask, *_lightningBehavior,
                               _audioSourceTurret.get())) {
        // Damage follows only a bolt that got through. The wait below runs either way, so a
        // blocked turret tries again after a full interval.
        DamageTargetInZone(_qzpartAttack);
      }
    }
    co_await Seconds(_nextAttackInSecond);
  }
}

void TeslaTuretBehavior::DamageTargetInZone(Ref<QZPart> part) {
  if (!part) return;
  // A gun has no body of its own: it is struck through the body that carries it.
  Collider* collider = part->object()->Get<Collider>().get();
  Ref<RigidBody> body = part->object()->Get<RigidBody>();
  if (!body && collider) body = collider->Body();
  // The body may be the carrier's, but IDamagable has to sit on the struck part itself.
  if (!body || !part->object()->Get<IDamagable>()) return;
  // The hit is placed at the collider's spot nearest the turret, while the sparks below appear at
  // the part's own position.
  const Vec3 point = collider ? collider->ClosestPoint(object()->Position()) : part->object()->Position();
  if (qzPart) QZCollider::RaisePartCollide(qzPart, CollisionInfo(body, kZero, point), 0);
  PlayStrikeSparks(_vfxColliderPrefab, object(), part->object()->Position());
}

Ref<QZPart> TeslaTuretBehavior::GetQZPart(const Collider& collider) { return collider.object()->Get<QZPart>(); }

Ref<CarPhysics> TeslaTuretBehavior::GetCarPhysics(const Collider& collider) {
  // Cars are told apart by the CarPhysics on the collider's body, so all colliders of one body
  // count as one car.
  const Ref<RigidBody> body = collider.Body();
  return body ? body->object()->Get<CarPhysics>() : nullptr;
}

void TeslaTuretBehavior::OnTriggerEnterCallback(Ref<Collider> other) {
  if (!other) return;
  const Ref<QZPart> part = GetQZPart(*other);
  const Ref<CarPhysics> car = GetCarPhysics(*other);
  if (!part || !car) return;
  // Pairs with a destroyed car or part go first; a car whose stored part is gone then gets the
  // entering part stored in its place.
  std::erase_if(_qzPartInZoneSaveDictionary, [](const auto& entry) { return !entry.first || !entry.second; });
  for (const auto& [known, stored] : _qzPartInZoneSaveDictionary) {
    if (known == car) {
      // The first part stored for a car stands in for its others. Three colliders of one car
      // entering therefore add the same part three times, and each exit takes one entry away.
      _qzparts.push_back(stored);
      return;
    }
  }
  _qzPartInZoneSaveDictionary.emplace_back(car, part);
  _qzparts.push_back(part);
}

void TeslaTuretBehavior::OnTriggerExitCallback(Ref<Collider> other) {
  if (!other) return;
  const Ref<QZPart> part = GetQZPart(*other);
  const Ref<CarPhysics> car = GetCarPhysics(*other);
  if (!part || !car) return;
  // An exit has to remove what the enter added, which is the car's stored part and not always the
  // one that left. Without a stored part, the leaving one is looked up itself.
  Ref<QZPart> leaving = part;
  for (const auto& [known, stored] : _qzPartInZoneSaveDictionary) {
    if (known == car && stored) leaving = stored;
  }
  // Erases a single entry to match the single one added per enter, and does nothing if the target
  // picker has already dropped it.
  if (const auto found = std::ranges::find(_qzparts, leaving); found != _qzparts.end()) _qzparts.erase(found);
}

}  // namespace qz
