#pragma once

#include "game/weapons/fire_rate_boosted_behaviour.h"

namespace qz {

class BodyTransformer;
class BoxObjectPlacer;
class IDamagable;
class QZRobot;
class RocketArtilleryBullet;
class RocketArtilleryConfigSO;

/// A rack of homing rockets laid out on a box grid: it fires them one after another, highest first, then refills
/// the rack at once. Only the refill's wait is boosted.
class RocketArtilleryBehaviour : public FireRateBoostedBehaviour {
 public:
  Ref<RocketArtilleryConfigSO> ConfigSO() const { return configSO; }
  int MaxBulletSize() const { return static_cast<int>(bulletSpawnPoints.size()); }
  const std::vector<Vec3>& BulletSpawnPoints() const { return bulletSpawnPoints; }
  const std::vector<Ref<RocketArtilleryBullet>>& RocketBullets() const { return rocketBullets; }
  Ref<QZRobot> GunRobot() const { return robot; }
  Ref<qz::BodyTransformer> BodyTransformer() const { return bodyTransformer; }

  /// Starts the volleys, unless they run; a one-shot fires one volley and ends.
  void Fire(bool isOneShot);
  Routine Fire_CR(bool isOneShot);
  /// Launches the rocket at that rack position.
  void Fire(int index);
  void Reload() { Start(Reload_CR()); }
  Routine Reload_CR();
  void ReloadImmediately();
  /// A rocket's impact: the damageable thing it touched takes one hit of the launcher's part.
  void OnObjectHit(Ref<IDamagable> damagable);
  void PlayRecoilAnim();
  /// None: the rockets look for their targets themselves.
  Ref<SceneObject> FindClosestTarget() const { return nullptr; }
  /// In a fight, or when its transforming body says so.
  bool IsSoundEnabled() const;

 protected:
  void OnCreate() override;
  Routine StartDelay() override;

 private:
  ENGINE_TYPE(RocketArtilleryBehaviour, FireRateBoostedBehaviour);

  Ref<RocketArtilleryConfigSO> configSO;
  Ref<SceneObject> bulletContainer;
  Ref<BoxObjectPlacer> boxObjectPlacer;
  Ref<RocketArtilleryBullet> bocketBulletPrefab;

  Ref<QZRobot> robot;
  Ref<qz::BodyTransformer> bodyTransformer;  ///< Of a transforming robot, whose sound switch it follows.
  Ref<SceneObject> rocketGunTransform;       ///< The launcher's grandparent, which recoils.
  float waitTimePerFire = 0.1f;
  RoutineHandle fireCoroutine;
  std::vector<Vec3> bulletSpawnPoints;  ///< In the container's frame, highest first, then by x from the right.
  std::vector<Ref<RocketArtilleryBullet>> rocketBullets;
};

}  // namespace qz
