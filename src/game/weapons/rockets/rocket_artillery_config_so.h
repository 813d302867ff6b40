#pragma once

#include "engine/core/math/curve.h"
#include "engine/core/math/ease.h"
#include "game/foundation/prelude.h"

namespace qz {

/// The numbers of the rocket artillery: its volley, its homing rockets and its recoil.
class RocketArtilleryConfigSO : public Asset {
 public:
  float ReloadTime() const { return reloadTime; }
  float FireRate() const { return fireRate; }
  float GravityScale() const { return gravityScale; }
  float LaunchForce() const { return launchForce; }
  float SearchRange() const { return searchRange; }
  float SearchAngle() const { return searchAngle; }
  float ChasingSpeed() const { return chasingSpeed; }
  float MaxSpeed() const { return maxSpeed; }
  float RocketLifetime() const { return rocketLifetime; }
  const Curve& DistanceToSpeedCurve() const { return distanceToSpeedCurve; }
  float RecoilStrength() const { return recoilStrength; }
  float RecoilAnimDuration() const { return recoilAnimDuration; }
  int RecoilAnimVibrato() const { return recoilAnimVibrato; }
  float RecoilAnimElasticity() const { return recoilAnimElasticity; }
  engine::Ease RecoilAnimEase() const { return recoilAnimEase; }
  bool DrawGizmos() const { return drawGizmos; }
  bool DrawSearchZone() const { return drawSearchZone; }
  Color SearchZoneColor() const { return searchZoneColor; }
  Color LineColor() const { return lineColor; }

 private:
  ENGINE_TYPE(RocketArtilleryConfigSO, Asset);

  float reloadTime = 0.1f;    ///< Seconds after a refill; the booster shortens it.
  float fireRate = 0.1f;      ///< Seconds between two rockets of a volley.
  float gravityScale = 2.5f;  ///< Extra gravity of a rocket without a target.
  float launchForce = 5.f;    ///< Speed change along the rocket's forward at launch.
  float searchRange = 10.f;
  float searchAngle = 360.f;  ///< Degrees, the whole cone about the rocket's forward.
  float chasingSpeed = 5.f;   ///< Steering acceleration while homing.
  float maxSpeed = 20.f;      ///< Units a second while homing.
  float rocketLifetime = 10.f;
  Curve distanceToSpeedCurve;  ///< Steering factor by distance to the aim point; the data must set it.
  float recoilStrength = 0.1f;
  float recoilAnimDuration = 0.1f;
  int recoilAnimVibrato = 10;
  float recoilAnimElasticity = 1.f;
  engine::Ease recoilAnimEase = engine::Ease::Linear;
  bool drawGizmos = true;  ///< For an editor only, as are the three below.
  bool drawSearchZone = false;
  Color searchZoneColor{0.f, 0.f, 0.f, 0.f};
  Color lineColor{0.f, 0.f, 0.f, 0.f};
};

}  // namespace qz
