#pragma once

#include "engine/core/math/curve.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Tuning that all cars share. Driving is kinematic, so only the gravity factor and the braking curve are in use.
class CarConfigSO : public Asset {
 public:
  float GravityFactor() const { return gravityFactor * kWorldScale; }
  float SpringDamper() const { return springDamper * kWorldScale; }
  float SpringStrength() const { return springStrength * kWorldScale; }

  float gravityFactor = 1.35f;
  float baseTopSpeed = 24.f;
  float accelerateSpeed = 2.f;
  Curve powerCurve;
  float maxSteerRotation = 50.f;
  float minAngleToRotateCar = 70.f;
  float springDamper = 20.f;
  float springStrength = 500.f;
  Curve brakingCurve;  ///< The share of the speed that is kept; a brake reads it from 1 down to 0.
  Curve antiSlidingForceCurve;
  Curve suspensionRestDistMultiplierCurve;

 private:
  ENGINE_TYPE(CarConfigSO, Asset);
  static constexpr float kWorldScale = 2.5f;
};

}  // namespace qz
