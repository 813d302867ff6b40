/*
 * Describes the rocket artillery's tuning asset to the engine, from volley timing and homing to
 * recoil and editor drawing. Every value is a plain `FIELD`; none is `REQUIRED`.
 */
#include "game/weapons/rockets/rocket_artillery_config_so.h"

namespace qz {

ENGINE_DESCRIBE(RocketArtilleryConfigSO) {
  FIELD(reloadTime);
  FIELD(fireRate);
  FIELD(gravityScale);
  FIELD(launchForce);
  FIELD(searchRange);
  FIELD(searchAngle);
  FIELD(chasingSpeed);
  FIELD(maxSpeed);
  FIELD(rocketLifetime);
  FIELD(distanceToSpeedCurve);
  FIELD(recoilStrength);
  FIELD(recoilAnimDuration);
  FIELD(recoilAnimVibrato);
  FIELD(recoilAnimElasticity);
  FIELD(recoilAnimEase);
  FIELD(drawGizmos);
  FIELD(drawSearchZone);
  FIELD(searchZoneColor);
  FIELD(lineColor);
}

}  // namespace qz
