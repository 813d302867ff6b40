#pragma once

#include "engine/effects/particle_effect.h"
#include "game/weapons/fire_rate_boosted_behaviour.h"

namespace engine {
class CameraImpulseSource;
}

namespace qz {

class BodyTransformer;
class LaserExplosion;
class QZRobot;
class RuzazorezuLazerGunAutoAim;
class RuzazorezuLazerGunConfigSO;
class RuzazorezuLazerMissile;

/// A laser gun that charges an energy orb in two phases, launches it as a missile along its fire point and recoils;
/// the missile bursts on the first solid thing it touches, hurting and knocking back all around. Its numbers come
/// from one data asset; the booster shortens the charge only.
class RuzazorezuLazerGunBehaviour : public FireRateBoostedBehaviour {
 public:
  Ref<RuzazorezuLazerGunConfigSO> ConfigSO() const { return configSO; }
  Ref<SceneObject> FirePointTransform() const { return firePoint; }
  Ref<LaserExplosion> Explosion() const { return explosion; }
  Ref<SceneObject> LazerGunTransform() const { return lazerGunTransform; }
  Ref<RuzazorezuLazerGunAutoAim> GunAutoAim() const { return gunAutoAim; }
  Ref<QZRobot> GunRobot() const { return robot; }
  Ref<qz::BodyTransformer> BodyTransformer() const { return bodyTransformer; }

  /// Starts the firing cycle, unless one is running; a one-shot cycle fires once and ends.
  void Fire(bool isOneShot);
  Routine Fire_CR(bool isOneShot);
  Routine LauchMissile_CR();
  void PlayRecoilAnim();
  /// Stretches the booster mesh in the standing form of a transforming body.
  void HandleFakeVisualBooster();
  /// Whether its sounds may play now: in a fight, or when its transforming body says so.
  bool IsSoundEnabled() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  Routine StartDelay() override;

 private:
  ENGINE_TYPE(RuzazorezuLazerGunBehaviour, FireRateBoostedBehaviour);

  Ref<RuzazorezuLazerGunConfigSO> configSO;
  Ref<SceneObject> firePoint;
  Ref<ParticleEffect> chargingSmallEnergyVFX;
  Ref<ParticleEffect> chargingBigEnergyVFX;
  Ref<RuzazorezuLazerMissile> laserMissilePrefab;
  Ref<ParticleEffect> explosionVFXPrefab;
  Ref<CameraImpulseSource> cameraImpulseSource;
  Ref<SceneObject> m_FakeMeshVisualBooster;

  Ref<QZRobot> robot;
  float waitTimePerFire = 2.f;  ///< Seconds after each launch.
  RoutineHandle fireCoroutine;
  Ref<LaserExplosion> explosion;
  Ref<SceneObject> lazerGunTransform;
  Ref<RuzazorezuLazerGunAutoAim> gunAutoAim;
  Ref<qz::BodyTransformer> bodyTransformer;  ///< Of a transforming robot: its sounds and its booster mesh follow it.
};

}  // namespace qz
