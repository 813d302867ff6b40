/*
 * Runs a vent through a loop of shrinking, charging and blowing, and pushes the cars standing in
 * its column. One routine owns the state and animates a single length, from which the trigger zone
 * and both particle effects are sized. The trigger callbacks keep the list of cars inside at all
 * times, but push them only while the vent is active.
 */
#include "game/stage/obstacles/motion/air_vent.h"

#include <algorithm>

#include "engine/core/math/random.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/robot/driving/car_physics.h"

namespace qz {

ENGINE_DESCRIBE(AirVent) {
  FIELD(_windLineStormy);
  FIELD(_smokeWhiteSoft);
  FIELD(_firstAirVentState);
  FIELD(_startDelay);
  FIELD(_inactiveInSecond);
  FIELD(_chargeInSecond);
  FIELD(_activeInSecond);
  FIELD(_force);
  FIELD(_lenghtForce);
  FIELD(_zoneForce);
}

void AirVent::OnStart() {
  if (_onStartBehaviorCR) _onStartBehaviorCR.Stop();
  // Applies the starting length of 0 now, so the zone and effects do not keep their authored sizes
  // through the start delay.
  HandleParticleSystemWind();
  _onStartBehaviorCR = Start(OnStartBehavior());
}

Tween AirVent::GrowTo(float length, float seconds) {
  // Only one tween may drive the length. The active state does not wait for its growth, so a short
  // active time could otherwise leave that growth running against the shrink that follows.
  tween::Kill(this);
  return tween::Value(this, _lenghtZone, length, seconds, [this](float value) {
    _lenghtZone = value;
    HandleParticleSystemWind();
  });
}

Routine AirVent::OnStartBehavior() {
  co_await Seconds(_startDelay);
  AirVentState state = _firstAirVentState;
  while (true) {
    switch (state) {
      case AirVentState::Inactive:
        // The push ends as the shrink begins, not when the column is gone. Charging then raises
        // the column to half length without any push.
        _isActive = false;
        co_await GrowTo(0.f, _inactiveInSecond);
        state = AirVentState::Charge;
        break;
      case AirVentState::Charge:
        co_await GrowTo(_lenghtForce * 0.5f, _chargeInSecond);
        state = AirVentState::Active;
        break;
      case AirVentState::Active:
        _isActive = true;
        if (_windLineStormy) _windLineStormy->Play();
        if (_smokeWhiteSoft) _smokeWhiteSoft->Play();
        // Not awaited, so the growth is part of the active time: with 5 s active, the column
        // stands at full length for the last 4.
        GrowTo(_lenghtForce, 1.f);
        co_await Seconds(_activeInSecond);
        state = AirVentState::Inactive;
        break;
    }
  }
}

// The column's length sets how far its wind reaches and how tall its zone stands.
void AirVent::HandleParticleSystemWind() {
  const float length = _lenghtZone;
  if (_smokeWhiteSoft) {
    _smokeWhiteSoft->lifetime = length * 0.03f;
    _smokeWhiteSoft->speed = length * 7.f;
    _smokeWhiteSoft->size = length * 2.f;
  }
  if (_windLineStormy) {
    _windLineStormy->lifetime = length * 0.05f;
    _windLineStormy->speed = length * 3.f;
    _windLineStormy->size = length * 0.02f;
  }
  if (_zoneForce) {
    _zoneForce->SetSize(Vec3(2.5f, length, 2.5f));
    // The centre rises with half the length to keep the foot on the vent: a length of 10 is
    // centred at 5 and reaches from 0 to 10.
    _zoneForce->SetCenter(Vec3(0.f, length * 0.5f, 0.f));
  }
}

Ref<CarPhysics> AirVent::CarOf(const Ref<Collider>& collider) {
  if (!collider) return nullptr;
  if (const Ref<CarPhysics> car = collider->object()->GetInParents<CarPhysics>()) return car;
  return collider->object()->Get<CarPhysics>();
}

void AirVent::OnTriggerEnter(Ref<Collider> other) {
  const Ref<CarPhysics> car = CarOf(other);
  if (car && car->CarRb()) _carsInZone.push_back(car);
}

void AirVent::OnTriggerExit(Ref<Collider> other) {
  const Ref<CarPhysics> car = CarOf(other);
  if (!car) return;
  // Takes out one entry only, since the car's other colliders may still be inside and have entries
  // of their own.
  if (const auto found = std::ranges::find(_carsInZone, car); found != _carsInZone.end()) _carsInZone.erase(found);
}

void AirVent::OnTriggerStay(Ref<Collider>) {
  // A car destroyed inside the zone is dropped here, before the loop below dereferences the
  // entries.
  std::erase_if(_carsInZone, [](const Ref<CarPhysics>& car) { return !car; });
  if (!_isActive) return;
  const Vec3 up = object()->Up();
  for (const Ref<CarPhysics>& car : _carsInZone) {
    const Ref<RigidBody> body = car->CarRb();
    if (!body) continue;
    RandomSource& random = Random();
    const Vec3 jitter(random.Range(-1.5f, 1.5f), random.Range(-1.5f, 1.5f), random.Range(-1.5f, 1.5f));
    // The jitter can outweigh the unit up vector: a vertical jitter of -1.5 gives a push of -0.5.
    // Only on average does the force point up.
    body->AddForce(_force * Time::kPhysicsStep * (up + jitter), ForceMode::Impulse);
  }
}

}  // namespace qz
