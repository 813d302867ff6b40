#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/ranges/range_value.h"

namespace qz {

/// The team-mode tuning of a bot. On its own it is a copy for designers to keep and compare; the bots read the
/// `QZ_AIProfile` that extends it.
class BotConfigSO : public Asset {
 public:
  int maxPatrolPointsPerSession = 3;
  float enemyDetectionRadius = 20.f;
  float attackStayStillChance = 0.15f;
  RangeFloatValue minMaxAttackDistanceMultiplier{0.7f, 0.95f};  ///< Of the attack range.
  RangeFloatValue attackStayStillTime{0.25f, 1.f};
  RangeFloatValue attackMoveRandomlyDistance{5.f, 10.f};
  RangeFloatValue attackMoveRandomlyTime{0.85f, 1.25f};  ///< A factor.
  float lowHealthPercentage = 0.5f;                      ///< A fraction of full health.
  float fleeChance = 0.2f;
  float firstFleeChance = 0.5f;
  RangeFloatValue reactionDelay{0.1f, 0.4f};
  LayerMask powerupLayerMask;
  float powerupDetectionRadius = 10.f;
  float powerupPickupChanceWhenSpotted = 0.75f;
  float powerupPickupChanceAtLowHealth = 0.2f;
  float firstPowerupPickupChanceAtLowHealth = 0.5f;

 private:
  ENGINE_TYPE(BotConfigSO, Asset);
};

}  // namespace qz
