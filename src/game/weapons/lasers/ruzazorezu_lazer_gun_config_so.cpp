/*
 * Describes the laser gun's tuning values to the engine, field by field; the gun, its missile and
 * its auto-aim read them through the getters.
 */
#include "game/weapons/lasers/ruzazorezu_lazer_gun_config_so.h"

namespace qz {

ENGINE_DESCRIBE(RuzazorezuLazerGunConfigSO) {
  FIELD(chargingEnergyPhase1Time);
  FIELD(chargingEnergyPhase2Time);
  // Covers both charge phases, so it has to be at least their sum or the rest after a launch turns
  // negative.
  FIELD(reloadTime);
  FIELD(missileLifetime);
  FIELD(missileForceSpeed);
  FIELD(isExplosionForce);
  FIELD(explosiveDamageRange);
  FIELD(explosiveForce);
  FIELD(explosiveUpwardsModifier);
  FIELD(forceImpactCurve);
  FIELD(knockBackForce);
  FIELD(isEnableAutoAim);
  FIELD(autoAimMaxRange);
  FIELD(autoAimMaxAngle);
  FIELD(autoAimRotateSpeed);
  // The minimum must not exceed the maximum, as std::clamp requires.
  FIELD(minMaxAngleRange);
  FIELD(isAimToGround);
  FIELD(offsetFromGround);
  FIELD(originEnergyOrbScale);
  FIELD(targetEnergyOrbScale);
  FIELD(scaleUpEnergyOrbDuration);
  FIELD(scaleUpEnergyOrbEase);
  FIELD(scaleDownEnergyOrbDuration);
  FIELD(scaleDownEnergyOrbEase);
  FIELD(recoilStrength);
  FIELD(recoilAnimDuration);
  FIELD(recoilAnimVibrato);
  FIELD(recoilAnimElasticity);
  FIELD(recoilAnimEase);
  FIELD(isEnableCamImpulse);
  FIELD(camImpulseDuration);
  FIELD(camImpulseStrength);
}

}  // namespace qz
