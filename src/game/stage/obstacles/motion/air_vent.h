#pragma once

#include <vector>

#include "engine/core/reflection/enum.h"
#include "engine/tween/tween_handle.h"
#include "game/foundation/prelude.h"

namespace engine {
class BoxCollider;
class Collider;
class ParticleEffect;
class RigidBody;
}  // namespace engine

namespace qz {

class CarPhysics;

/// A floor vent that blows a column of wind now and then and throws the robots over it into the air. It only pushes.
class AirVent : public Component {
 public:
  ENGINE_NESTED_ENUM(AirVentState, Inactive, Charge, Active);

  bool IsActive() const { return _isActive; }
  float ColumnLength() const { return _lenghtZone; }

 protected:
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(AirVent, Component);
  Routine OnStartBehavior();
  Tween GrowTo(float length, float seconds);
  void HandleParticleSystemWind();
  static Ref<CarPhysics> CarOf(const Ref<Collider>& collider);

  Ref<ParticleEffect> _windLineStormy;
  Ref<ParticleEffect> _smokeWhiteSoft;
  AirVentState _firstAirVentState = AirVentState::Inactive;
  float _startDelay = 0.f;
  float _inactiveInSecond = 5.f;
  float _chargeInSecond = 1.f;
  float _activeInSecond = 5.f;
  float _force = 100.f;  ///< Impulse a second on each listed body, along the vent's up.
  float _lenghtForce = 10.f;
  Ref<BoxCollider> _zoneForce;

  /// One entry for each robot collider inside, by the live car: a robot built again is a new one.
  std::vector<Ref<CarPhysics>> _carsInZone;
  float _lenghtZone = 0.f;
  bool _isActive = false;
  RoutineHandle _onStartBehaviorCR;
};

}  // namespace qz
