#pragma once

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
class QZRobot;

/// What a laser fence and an electric barrier share: the settings of beams that hurt each robot they touch at most
/// once in `causeDamageEverySecs`, that may blink on and off by themselves, and whose navigation hole keeps drivers
/// out while they show. The beams themselves are each hazard's own.
class BeamHazard : public Component, public IAttackable {
 public:
  float GetDamage() override { return damage; }

 protected:
  /// Beams pass through the hazard's own layer.
  void OnCreate() override;

  beam::HitEffects Hits() const { return {leftLaserExplosionHit, rightLaserExplosionHit, explosionHitOffset}; }
  /// The robot a part is on; none for a loose part or none at all.
  static Ref<QZRobot> RobotOf(const Ref<QZPart>& part);

  float explosionHitOffset = 0.5f;  ///< Lift of the hit effects off the surface.
  int segmentLength = 10;           ///< Segments of each drawn beam.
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
  std::vector<Ref<SceneObject>> warningEffects;

  LayerMask allLayersIgnoreMyself = LayerMask::All();
  RobotHitClock lastTimeCauseDamageDict;

 private:
  ENGINE_TYPE(BeamHazard, Component);
};

}  // namespace qz
