#pragma once

#include "game/skills/summons/drone_behavior.h"

namespace qz {

class BoxObjectPlacer;
class RocketArtilleryBullet;
class RocketArtilleryConfigSO;

/// A called drone with two racks of homing rockets: in range of its prey it lets a whole salvo go, one rocket after
/// another, reloads at once, and waits out its reload time before the next.
class MissileDroneBehavior : public DroneBehavior {
 public:
  void Init(Ref<QZRobot> owner, Ref<Material> material, float hpPercentDamage, float damagePerHitRatio, float speed,
            float attackRange, float flyHeight) override;
  void Appear(Vec3 startOffset, Vec3 endOffset) override;
  void Disappear(Vec3 startOffset, Vec3 endOffset, DisappearCallback callback) override;
  const std::vector<Ref<RocketArtilleryBullet>>& loadedRockets() const { return _rocketBullets; }
  bool IsFiring() const { return _fireCR.IsRunning(); }

 protected:
  void UpdateGunAim() override;
  void OnActiveGun() override;
  void OnDeactiveGun() override;

 private:
  ENGINE_TYPE(MissileDroneBehavior, DroneBehavior);
  void OnCreate() override;
  Routine Fire_CR();
  void ReloadImmediately();
  void Fire(int index);
  void OnObjectHit(Ref<IDamagable> damagable);
  void DropLoadedRockets();

  Ref<RocketArtilleryBullet> _rocketTemplate;
  Ref<BoxObjectPlacer> _leftRocketRack, _rightRocketRack;
  Ref<RocketArtilleryConfigSO> _rocketConfigSO;
  float _nextTimeGunOn = 0.f;
  std::vector<Ref<RocketArtilleryBullet>> _rocketBullets;  ///< Left rack first; a fired one leaves an empty entry.
  std::vector<Vec3> _leftRocketSpawmPoints, _rightRocketSpawmPoints;
  RoutineHandle _fireCR;
};

}  // namespace qz
