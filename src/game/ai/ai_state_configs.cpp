/*
 * Describes the fields of the settings records for the computer driver's states and transitions. A
 * transition's record is described on its own and then appears as one field of the state it
 * leaves, so the settings nest as the structs do. Each FIELD names a member declared in the
 * header, so a renamed member has to change in both places.
 */
#include "game/ai/ai_state_configs.h"

namespace qz {

ENGINE_DESCRIBE(ChasingTargetToAttackingTargetConfig) {
  FIELD(maxTimeDealDamage);
  FIELD(maxTimeNotCauseOrDealDamage);
}

ENGINE_DESCRIBE(ChasingTargetToLookingForTargetConfig) { FIELD(maxUnreachableTimeToFindNewTarget); }

// The two transition records are fields beside the chase's own values, so each state carries the
// conditions for leaving it.
ENGINE_DESCRIBE(ChasingTargetStateConfig) {
  FIELD(stopDistance);
  FIELD(predictObstacleDistance);
  FIELD(fallOffAccelCurve);
  FIELD(attackingTargetTransitionConfig);
  FIELD(lookingForTargetTransitionConfig);
}

ENGINE_DESCRIBE(AttackingTargetToChasingTargetConfig) {
  FIELD(disableRadarDuration);
  FIELD(timeToCollectBoosterOrRunAwayThreshold);
  FIELD(collectBoosterWhenLowHpProbability);
}

ENGINE_DESCRIBE(AttackingTargetToGettingOutDangerousZoneConfig) {
  FIELD(maxTimeStayingInDangerousZone);
  FIELD(getOutOfDangerousZoneProbability);
}

ENGINE_DESCRIBE(AttackingTargetToReversingConfig) {
  FIELD(notCauseDamageDurationThreshold);
  FIELD(disableRadarDuration);
  FIELD(anglesThresholdToChangeAttackDir);
}

ENGINE_DESCRIBE(AttackingTargetStateConfig) {
  FIELD(fallOffAccelCurve);
  FIELD(chasingTargetTransitionConfig);
  FIELD(gettingOutDangerousZoneTransitionConfig);
  FIELD(reversingTransitionConfig);
}

ENGINE_DESCRIBE(UpsideDownStateConfig) {
  FIELD(maxAutoFlipTimes);
  FIELD(randomDelayTimeInSeconds);
}

ENGINE_DESCRIBE(ReversingTransitionConfig) { FIELD(reversingDuration); }

// Both ways out use the same record type but separate fields, so each can have its own
// reversingDuration.
ENGINE_DESCRIBE(ReversingStateConfig) {
  FIELD(chasingTargetTransitionConfig);
  FIELD(attackingTagetTransitionConfig);
}

ENGINE_DESCRIBE(GettingOutDangerousZoneToAttackingTargetConfig) { FIELD(maxTimeBackToAttack); }

ENGINE_DESCRIBE(GettingOutDangerousZoneStateConfig) { FIELD(attackingTargetTransitionConfig); }

}  // namespace qz
