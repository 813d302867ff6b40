#pragma once

#include "engine/core/math/curve.h"
#include "engine/core/math/ease.h"
#include "game/foundation/prelude.h"
#include "game/foundation/ranges/range_value.h"

namespace qz {

/// The numbers of the charged orb laser gun: its cycle, its missile, the blast and the auto-aim.
class RuzazorezuLazerGunConfigSO : public Asset {
 public:
  float ChargingEnergyPhase1Time() const { return chargingEnergyPhase1Time; }
  float ChargingEnergyPhase2Time() const { return chargingEnergyPhase2Time; }
  float ReloadTime() const { return reloadTime; }
  float MissileLifetime() const { return missileLifetime; }
  float MissileForceSpeed() const { return missileForceSpeed; }
  bool IsExplosionForce() const { return isExplosionForce; }
  float ExplosiveDamageRange() const { return explosiveDamageRange; }
  float ExplosiveForce() const { return explosiveForce; }
  float ExplosiveUpwardsModifier() const { return explosiveUpwardsModifier; }
  const Curve& ForceImpactCurve() const { return forceImpactCurve; }
  float KnockBackForce() const { return knockBackForce; }
  bool IsEnableAutoAim() const { return isEnableAutoAim; }
  float AutoAimMaxRange() const { return autoAimMaxRange; }
  float AutoAimMaxAngle() const { return autoAimMaxAngle; }
  float AutoAimRotateSpeed() const { return autoAimRotateSpeed; }
  const RangeFloatValue& MinMaxAngleRange() const { return minMaxAngleRange; }
  bool IsAimToGround() const { return isAimToGround; }
  float OffsetFromGround() const { return offsetFromGround; }
  float OriginEnergyOrbScale() const { return originEnergyOrbScale; }
  float TargetEnergyOrbScale() const { return targetEnergyOrbScale; }
  float ScaleUpEnergyOrbDuration() const { return scaleUpEnergyOrbDuration; }
  engine::Ease ScaleUpEnergyOrbEase() const { return scaleUpEnergyOrbEase; }
  float ScaleDownEnergyOrbDuration() const { return scaleDownEnergyOrbDuration; }
  engine::Ease ScaleDownEnergyOrbEase() const { return scaleDownEnergyOrbEase; }
  float RecoilStrength() const { return recoilStrength; }
  float RecoilAnimDuration() const { return recoilAnimDuration; }
  int RecoilAnimVibrato() const { return recoilAnimVibrato; }
  float RecoilAnimElasticity() const { return recoilAnimElasticity; }
  engine::Ease RecoilAnimEase() const { return recoilAnimEase; }
  bool IsEnableCamImpulse() const { return isEnableCamImpulse; }
  float CamImpulseDuration() const { return camImpulseDuration; }
  float CamImpulseStrength() const { return camImpulseStrength; }

 private:
  ENGINE_TYPE(RuzazorezuLazerGunConfigSO, Asset);

  float chargingEnergyPhase1Time = 0.5f;  ///< Seconds: the small orb grows.
  float chargingEnergyPhase2Time = 0.5f;  ///< Seconds: the big orb.
  float reloadTime = 3.f;                 ///< Seconds of a whole cycle, the charge included.
  float missileLifetime = 10.f;           ///< Seconds before a missile that hit nothing goes.
  float missileForceSpeed = 25.f;         ///< Impulse along the fire point's forward.
  bool isExplosionForce = false;          ///< Throw everything instead of knocking robots back.
  float explosiveDamageRange = 2.f;       ///< Radius of the blast.
  float explosiveForce = 25.f;
  float explosiveUpwardsModifier = 2.5f;
  Curve forceImpactCurve;      ///< Unused; kept for the data.
  float knockBackForce = 5.f;  ///< Speed change of the knock-back.
  bool isEnableAutoAim = true;
  float autoAimMaxRange = 30.f;
  float autoAimMaxAngle = 90.f;      ///< Degrees, the whole cone.
  float autoAimRotateSpeed = 360.f;  ///< Degrees a second.
  RangeFloatValue minMaxAngleRange;  ///< Allowed pitch, degrees; the data must set it.
  bool isAimToGround = true;
  float offsetFromGround = 0.1f;
  float originEnergyOrbScale = 0.f;
  float targetEnergyOrbScale = 2.f;
  float scaleUpEnergyOrbDuration = 0.25f;
  engine::Ease scaleUpEnergyOrbEase = engine::Ease::Linear;
  float scaleDownEnergyOrbDuration = 0.125f;
  engine::Ease scaleDownEnergyOrbEase = engine::Ease::OutQuad;
  float recoilStrength = 0.1f;
  float recoilAnimDuration = 0.1f;
  int recoilAnimVibrato = 10;
  float recoilAnimElasticity = 1.f;
  engine::Ease recoilAnimEase = engine::Ease::Linear;
  bool isEnableCamImpulse = true;
  float camImpulseDuration = 0.2f;
  float camImpulseStrength = 1.f;
};

}  // namespace qz
