/*
 * Describes the car tuning field by field; the values are unscaled, so a gravityFactor of 1.35
 * acts as 3.375 through GravityFactor().
 */
#include "game/robot/driving/car_config_so.h"

namespace qz {

ENGINE_DESCRIBE(CarConfigSO) {
  FIELD(gravityFactor);
  FIELD(baseTopSpeed);
  FIELD(accelerateSpeed);
  FIELD(powerCurve);
  FIELD(maxSteerRotation);
  FIELD(minAngleToRotateCar);
  FIELD(springDamper);
  FIELD(springStrength);
  FIELD(brakingCurve);
  FIELD(antiSlidingForceCurve);
  FIELD(suspensionRestDistMultiplierCurve);
}

}  // namespace qz
