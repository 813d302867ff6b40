#pragma once

// The settings of the computer driver's states and transitions. Each of those names its record `Config`; they stand
// here so that a profile does not depend on the driver. Times are seconds.
#include "engine/core/math/curve.h"
#include "game/foundation/ranges/range_value.h"

namespace qz {

/// When a chase turns into an attack.
struct ChasingTargetToAttackingTargetConfig {
  float maxTimeDealDamage = 0;
  float maxTimeNotCauseOrDealDamage = 0;

  ENGINE_RECORD(ChasingTargetToAttackingTargetConfig);
};

/// When a chase is given up.
struct ChasingTargetToLookingForTargetConfig {
  float maxUnreachableTimeToFindNewTarget = 0;

  ENGINE_RECORD(ChasingTargetToLookingForTargetConfig);
};

/// How a target is chased.
struct ChasingTargetStateConfig {
  float stopDistance = 0;
  float predictObstacleDistance = 0;
  Curve fallOffAccelCurve;  ///< Throttle by distance.
  ChasingTargetToAttackingTargetConfig attackingTargetTransitionConfig;
  ChasingTargetToLookingForTargetConfig lookingForTargetTransitionConfig;

  ENGINE_RECORD(ChasingTargetStateConfig);
};

/// When an attack is broken off, to run or to fetch a booster.
struct AttackingTargetToChasingTargetConfig {
  float disableRadarDuration = 0;
  float timeToCollectBoosterOrRunAwayThreshold = 0;
  float collectBoosterWhenLowHpProbability = 0;

  ENGINE_RECORD(AttackingTargetToChasingTargetConfig);
};

/// When an attacker leaves the enemy's line of fire.
struct AttackingTargetToGettingOutDangerousZoneConfig {
  float maxTimeStayingInDangerousZone = 0;
  float getOutOfDangerousZoneProbability = 0;

  ENGINE_RECORD(AttackingTargetToGettingOutDangerousZoneConfig);
};

/// When an attacker backs off for a new run.
struct AttackingTargetToReversingConfig {
  float notCauseDamageDurationThreshold = 0;
  float disableRadarDuration = 0;
  float anglesThresholdToChangeAttackDir = 0;  ///< Degrees.

  ENGINE_RECORD(AttackingTargetToReversingConfig);
};

/// How a target is attacked.
struct AttackingTargetStateConfig {
  Curve fallOffAccelCurve;  ///< Throttle by distance.
  AttackingTargetToChasingTargetConfig chasingTargetTransitionConfig;
  AttackingTargetToGettingOutDangerousZoneConfig gettingOutDangerousZoneTransitionConfig;
  AttackingTargetToReversingConfig reversingTransitionConfig;

  ENGINE_RECORD(AttackingTargetStateConfig);
};

/// How a toppled robot rights itself.
struct UpsideDownStateConfig {
  int maxAutoFlipTimes = 0;
  RangeFloatValue randomDelayTimeInSeconds;

  ENGINE_RECORD(UpsideDownStateConfig);
};

/// When reversing ends, on either way out of it.
struct ReversingTransitionConfig {
  float reversingDuration = 0;

  ENGINE_RECORD(ReversingTransitionConfig);
};

/// How a robot backs off.
struct ReversingStateConfig {
  ReversingTransitionConfig chasingTargetTransitionConfig;
  ReversingTransitionConfig attackingTagetTransitionConfig;

  ENGINE_RECORD(ReversingStateConfig);
};

/// When an escape turns back into an attack.
struct GettingOutDangerousZoneToAttackingTargetConfig {
  float maxTimeBackToAttack = 0;

  ENGINE_RECORD(GettingOutDangerousZoneToAttackingTargetConfig);
};

/// How a robot escapes.
struct GettingOutDangerousZoneStateConfig {
  GettingOutDangerousZoneToAttackingTargetConfig attackingTargetTransitionConfig;

  ENGINE_RECORD(GettingOutDangerousZoneStateConfig);
};

}  // namespace qz
