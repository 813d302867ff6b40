#pragma once

#include <string>
#include <vector>

#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/stage/obstacles/electric/beam.h"

namespace engine {
class NavObstacle;
class ParticleEffect;
}  // namespace engine

namespace qz {

class QZPart;
class ElectricBarrier;

/// One crackling beam of a barrier.
struct LaserElectric : BeamRays {
  ENGINE_RECORD(LaserElectric, BeamRays);
};

/// Beams between two pillars, or from one pillar to whatever stops them, that hurt each robot they pass through at
/// most once in `causeDamageEverySecs`. While they are on, a hole in the navigation mesh keeps drivers out of them.
class ElectricBarrier : public Component, public IAttackable {
 public:
  float GetDamage() override { return damage; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(ElectricBarrier, Component);
  Routine Cycle();
  /// Hurts what the beam passes through; true when anything was found in it.
  bool HitAlong(LaserElectric& laser);
  beam::HitEffects Hits() const { return {leftLaserExplosionHit, rightLaserExplosionHit, explosionHitOffset}; }
  void MarkDead(const Ref<QZPart>& part);
  void ShowLines(bool shown);

  float explosionHitOffset = 0.5f;  ///< Lift of the hit effects off the surface.
  int segmentLength = 10;           ///< Segments of each beam.
  float frequency = 2.5f;
  float amplitude = 0.1f;
  float damage = 5.f;
  float causeDamageEverySecs = 0.2f;  ///< Shortest time between two hits on one robot.
  bool alwaysEnableLaser = true;
  float disableLaserDuration = 1.f;
  float changeInDuration = 2.f;
  float enableLaserDuration = 2.f;
  Ref<ParticleEffect> leftLaserExplosionHit;
  Ref<ParticleEffect> rightLaserExplosionHit;
  Ref<NavObstacle> navMeshObstacle;
  bool isOnePillar = false;
  std::vector<LaserElectric> lasers;
  std::vector<Ref<SceneObject>> warningEffects;
  Ref<ParticleEffect> _electricVFX;
  std::vector<Ref<SceneObject>> _electricLazerBeams;

  LayerMask allLayersIgnoreMyself = LayerMask::All();
  RobotHitClock lastTimeCauseDamageDict;
  std::vector<std::string> _saveObjectDead;
};

}  // namespace qz
