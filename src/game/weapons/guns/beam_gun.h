#pragma once

#include "engine/effects/lines/line_renderer.h"
#include "engine/effects/particle_effect.h"
#include "game/weapons/guns/gun_base.h"

namespace qz {

/// Holds a damaging beam on its target for a while; whatever stands in between takes the ticks.
class BeamGun : public ContinuousGunBase {
 public:
  void RestartShooting() override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  ENGINE_TYPE(BeamGun, ContinuousGunBase);
  Routine Shooting();
  void EndBeam();

  float beamRadius = 0.5f;
  bool useLockOnFeature = false;
  float lockOnDuration = 1.f;
  float warningDuration = 0.2f;
  Ref<LineRenderer> lineRenderer;
  Ref<ParticleEffect> muzzleVFX;
  Ref<ParticleEffect> collideVFX;
  Ref<LineRenderer> laserRenderer;
  RoutineHandle shooting;
};

}  // namespace qz
