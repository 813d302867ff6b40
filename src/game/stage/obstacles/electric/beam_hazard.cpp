/*
 * Holds what the beam hazards have in common: their described settings, the layer mask for their
 * casts and the way from a struck part to its robot. A derived OnCreate must call this one, or the
 * mask keeps its default of all layers.
 */
#include "game/stage/obstacles/electric/beam_hazard.h"

#include "engine/effects/particle_effect.h"
#include "engine/navigation/nav_obstacle.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(BeamHazard) {
  FIELD(explosionHitOffset);
  FIELD(segmentLength);
  FIELD(frequency);
  FIELD(amplitude);
  FIELD(damage);
  FIELD(causeDamageEverySecs);
  FIELD(alwaysEnableLaser);
  FIELD(disableLaserDuration);
  FIELD(changeInDuration);
  FIELD(enableLaserDuration);
  FIELD(leftLaserExplosionHit);
  FIELD(rightLaserExplosionHit);
  FIELD(navMeshObstacle);
  FIELD(isOnePillar);
  FIELD(warningEffects);
}

// The layer is read once; an object moved to another layer later keeps the old mask.
void BeamHazard::OnCreate() { allLayersIgnoreMyself = ~LayerMask::Of(object()->layer()); }

Ref<QZRobot> BeamHazard::RobotOf(const Ref<QZPart>& part) {
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  return chassis ? chassis->Robot() : nullptr;
}

}  // namespace qz
