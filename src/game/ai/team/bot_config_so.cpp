/*
 * Lists the tuning fields of the bot asset in its engine description; their defaults stand at the
 * declarations, and a field added there needs its own entry here to be described.
 */
#include "game/ai/team/bot_config_so.h"

namespace qz {

ENGINE_DESCRIBE(BotConfigSO) {
  FIELD(maxPatrolPointsPerSession);
  FIELD(enemyDetectionRadius);
  FIELD(attackStayStillChance);
  FIELD(minMaxAttackDistanceMultiplier);
  FIELD(attackStayStillTime);
  FIELD(attackMoveRandomlyDistance);
  FIELD(attackMoveRandomlyTime);
  FIELD(lowHealthPercentage);
  FIELD(fleeChance);
  FIELD(firstFleeChance);
  FIELD(reactionDelay);
  FIELD(powerupLayerMask);
  FIELD(powerupDetectionRadius);
  FIELD(powerupPickupChanceWhenSpotted);
  FIELD(powerupPickupChanceAtLowHealth);
  FIELD(firstPowerupPickupChanceAtLowHealth);
}

}  // namespace qz
