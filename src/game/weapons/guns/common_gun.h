#pragma once

#include "engine/effects/lines/line_renderer.h"
#include "engine/effects/particle_effect.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/weapons/guns/gun_base.h"

namespace qz {

class BulletBase;
class VORoviBase;

/// Fires volleys of pooled bullets: bursts one after another, each a fan of `spreadCount` bullets. Its part divides
/// its damage among the bullets of a volley.
class CommonGun : public GunBase, public IGunVolley {
 public:
  float BurstCount() const override { return burstCount; }
  float SpreadCount() const override { return spreadCount; }
  Ref<BulletBase> BulletPrefab() const { return bulletPrefab; }
  void RestartShooting() override;

  /// The directions of one burst about `aim`, fanned over `spreadAngle`.
  static std::vector<Vec3> SpreadDirections(Vec3 aim, float spreadCount, float spreadAngle);

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CommonGun, GunBase);
  Routine Shooting();
  void FireBurst();

  float spreadCount = 1.f;
  float spreadAngle = 30.f;  ///< Degrees.
  float burstCount = 2.f;    ///< Compared as a float: 2.5 gives three bursts.
  float burstInterval = 0.05f;
  float randomAngle = 2.f;  ///< Degrees to either side.
  bool useLockOnFeature = false;
  float lockOnDuration = 1.f;
  float warningDuration = 0.2f;
  Ref<LineRenderer> lineRenderer;
  Ref<BulletBase> bulletPrefab;
  Ref<ParticleEffect> muzzleVFX;
  Ref<VORoviBase> burstAnim;
  RoutineHandle shooting;
  bool missingPoolLogged = false;
};

}  // namespace qz
