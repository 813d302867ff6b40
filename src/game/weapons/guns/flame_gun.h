#pragma once

#include <set>

#include "engine/effects/particle_effect.h"
#include "game/weapons/guns/gun_base.h"

namespace qz {

/// Sprays damage over a cone in front of it, once per tick for each robot in reach, walls shielding.
class FlameGun : public ContinuousGunBase {
 public:
  void RestartShooting() override;

 protected:
  void OnDisable() override;

 private:
  ENGINE_TYPE(FlameGun, ContinuousGunBase);
  Routine Shooting();
  void DamageTick();

  float throwAngle = 30.f;  ///< Degrees to either side of the gun's forward.
  Ref<ParticleEffect> flameVFX;
  std::vector<Ref<RigidBody>> damageRbHashSet;  ///< Bodies hit in this tick.
  RoutineHandle shooting;
};

}  // namespace qz
