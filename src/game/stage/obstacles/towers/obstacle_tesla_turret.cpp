/*
 * One routine cycles the tower through rest, charge and discharge, and discharge starts two more:
 * a picker that chooses a target and a striker that fires at it. They meet in `_opponentAttack`,
 * which the picker writes and the striker reads. Trigger callbacks keep `_carPhysics`, the list
 * the picker draws from, and are hooked up in OnStart, apart from the cycle, which waits for the
 * level start event. The end of the final round stops the striker.
 */
#include "game/stage/obstacles/towers/obstacle_tesla_turret.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/core/math/random.h"
#include "engine/navigation/nav_obstacle.h"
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
#include "game/weapons/electric/sight_line_strike.h"
#include "game/weapons/electric/tesla_glow.h"
#include "game/weapons/electric/tesla_turet_behavior.h"

namespace qz {

ENGINE_DESCRIBE(ObstacleTeslaTurret) {
  FIELD(navMeshObstacle);
  REQUIRED(_pointStart);
  REQUIRED(_pointEnd);
  REQUIRED(_zoneCollider);
  FIELD(_electricVfx);
  FIELD(_lightningSphere);
  FIELD(_visualRangeSphere);
  FIELD(_visualRangeCircle);
  FIELD(_damage);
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
  REQUIRED(_lightningBehavior);
  REQUIRED(_triggerInZoneCallback);
}

namespace {
constexpr float kPickInterval = 0.3f;
constexpr float kQuickTween = 0.25f;
const Color kDark{0.f, 0.f, 0.f, 1.f};

// Goes through the rigid body because the collider that touched the zone may sit on a child
// object, while the car component sits on the body's object. Scenery without a body gives null.
Ref<CarPhysics> CarOf(const Collider& collider) {
  const Ref<RigidBody> body = collider.Body();
  return body ? body->object()->Get<CarPhysics>() : nullptr;
}

/// The middle of the body's box rather than its origin, which lies on the floor.
Vec3 AimPoint(const CarPhysics& car) {
  const Ref<QZPart> part = car.object()->Get<QZPart>();
  return part ? TeslaTuretBehavior::AimPoint(*part) : car.object()->Position();
}
}  // namespace

void ObstacleTeslaTurret::OnCreate() {
  // The trigger's radius and the floor ring both come from `_lengthZone`, so the reach that is
  // shown matches the reach that counts.
  if (_zoneCollider) _zoneCollider->SetRadius(_lengthZone);
  if (_visualRangeSphere) _visualRangeSphere->SetEnabled(false);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &ObstacleTeslaTurret::OnStartLevel);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this, &ObstacleTeslaTurret::OnCompleteBattle);
}

void ObstacleTeslaTurret::OnStart() {
  if (!_triggerInZoneCallback) return;
  // Entrants are told apart by their CarPhysics, in CarOf, so the tag plays no part.
  _triggerInZoneCallback->isFilterByTag = false;
  _triggerInZoneCallback->onTriggerEnter.Add(this, &ObstacleTeslaTurret::OnTriggerEnterCallback);
  _triggerInZoneCallback->onTriggerExit.Add(this, &ObstacleTeslaTurret::OnTriggerExitCallback);
}

void ObstacleTeslaTurret::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this, &ObstacleTeslaTurret::OnStartLevel);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                      &ObstacleTeslaTurret::OnCompleteBattle);
  StopStrikes();
}

void ObstacleTeslaTurret::OnStartLevel() {
  // Stopped first, so a repeated level start cannot leave two cycles running side by side.
  _loopActiveCR.Stop();
  _loopActiveCR = Start(OnActiveAndInActiveElectic());
}

void ObstacleTeslaTurret::OnCompleteBattle() { _startBehaviorCR.Stop(); }

void ObstacleTeslaTurret::SetSphereColor(Color color, float duration) {
  TweenTeslaGlow(*this, sphereMaterial, _lightningSphere, color, duration);
}

void ObstacleTeslaTurret::ScaleRangeCircle(float scale, float duration) {
  if (_visualRangeCircle) tween::Scale(_visualRangeCircle, Vec3(scale), duration);
}

void ObstacleTeslaTurret::SetNavBlocking(bool blocking) {
  if (navMeshObstacle) navMeshObstacle->SetEnabled(blocking);
}

void ObstacleTeslaTurret::StopStrikes() {
  _checkDistanceNearestOpponentInZoneCR.Stop();
  _startBehaviorCR.Stop();
}

void ObstacleTeslaTurret::StartStrikes() {
  // Clears the previous pair, so there is at most one picker and one striker.
  StopStrikes();
  _checkDistanceNearestOpponentInZoneCR = Start(CheckRandomOpponentInZone());
  _startBehaviorCR = Start(StartBehavior());
}

Routine ObstacleTeslaTurret::OnActiveAndInActiveElectic() {
  // Dark, silent and passable before the delay, since the first phase sets its own look only after
  // it.
  if (_electricVfx) _electricVfx->Stop();
  SetNavBlocking(false);
  SetSphereColor(kDark, 0.f);
  co_await Seconds(_startDelay);
  // Kept as an int so that it can be stepped. With the default times a full cycle lasts 2 + 1 + 3
  // = 6 seconds.
  int phase = static_cast<int>(_firstElectricState);
  while (true) {
    switch (static_cast<ElectricState>(phase)) {
      case ElectricState::Inactive:
        if (_electricVfx) _electricVfx->Stop();
        SetSphereColor(kDark, kQuickTween);
        SetNavBlocking(false);
        ScaleRangeCircle(0.f, kQuickTween);
        StopStrikes();
        co_await Seconds(_inactiveInSecond);
        break;
      // Only the look changes here: the glow and the ring take the whole charge time, and so reach
      // full just as the discharge begins.
      case ElectricState::Charge:
        SetSphereColor(activeSphereColor, _chargeInSecond);
        // The ring is one unit across at scale 1, so its scale is the diameter: a zone of 5 needs
        // scale 10.
        ScaleRangeCircle(2.f * _lengthZone, _chargeInSecond);
        co_await Seconds(_chargeInSecond);
        break;
      default:
        if (_electricVfx) _electricVfx->Play();
        SetSphereColor(activeSphereColor, kQuickTween);
        SetNavBlocking(true);
        ScaleRangeCircle(2.f * _lengthZone, kQuickTween);
        StartStrikes();
        co_await Seconds(_activeInSecond);
        break;
    }
    // Steps through the values 0, 1 and 2 and wraps: (2 + 1) % 3 = 0.
    phase = (phase + 1) % 3;
  }
}

Routine ObstacleTeslaTurret::CheckRandomOpponentInZone() {
  while (true) {
    // A robot switches its car off when it dies; a destroyed body is gone for good.
    std::erase_if(_carPhysics, [](const Ref<CarPhysics>& car) { return !car || !car->IsEnabled(); });
    // Cleared on every round, so an emptied zone leaves the striker without a target instead of
    // with the last one.
    _opponentAttack = nullptr;
    if (!_carPhysics.empty()) {
      // The draw is over entries, not cars: one with three colliders inside is three times as
      // likely as one with a single collider.
      const Ref<CarPhysics> pick = _carPhysics[Random().Index(_carPhysics.size())];
      if (pick && pick->IsEnabled()) _opponentAttack = pick;
    }
    co_await Seconds(kPickInterval);
  }
}

Routine ObstacleTeslaTurret::StartBehavior() {
  while (true) {
    // The target may be null between picks or destroyed since the last one; the striker then just
    // waits for its next turn.
    if (_lightningBehavior && _opponentAttack && _pointStart && _pointEnd) {
      if (StrikeAlongSightLine(*_pointStart, *_pointEnd, AimPoint(*_opponentAttack), _ignoreMask, *_lightningBehavior,
                               _audioSourceTurret.get())) {
        // Damage follows only a strike that reports success, so a blocked sight line costs the
        // target nothing.
        DamageTargetInZone(_opponentAttack);
      }
    }
    co_await Seconds(_nextAttackInSecond);
  }
}

// A car leads to its robot by way of part and chassis, and a break anywhere in that chain means no
// damage and no sparks.
void ObstacleTeslaTurret::DamageTargetInZone(Ref<CarPhysics> car) {
  if (!car) return;
  const Ref<QZPart> part = car->object()->Get<QZPart>();
  if (!part) return;
  const Ref<QZChassis> chassis = part->RobotChassis();
  const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
  if (!robot || robot->Health() <= 0.f) return;
  part->ReceiveDamage(*this, 0.f);
  PlayStrikeSparks(_vfxColliderPrefab, object(), car->object()->Position());
}

// Adds an entry per collider without looking for duplicates; the exit callback relies on this.
void ObstacleTeslaTurret::OnTriggerEnterCallback(Ref<Collider> other) {
  if (!other) return;
  if (const Ref<CarPhysics> car = CarOf(*other)) _carPhysics.push_back(car);
}

void ObstacleTeslaTurret::OnTriggerExitCallback(Ref<Collider> other) {
  if (!other) return;
  const Ref<CarPhysics> car = CarOf(*other);
  if (!car) return;
  // Removes a single entry, to balance a single entry made on the way in. A car with two colliders
  // inside stays a candidate when the first leaves and drops out with the second. Nothing is found
  // if the picker has already purged the car.
  if (const auto found = std::ranges::find(_carPhysics, car); found != _carPhysics.end()) _carPhysics.erase(found);
}

}  // namespace qz
