#pragma once

#include "game/ai/ai_state_configs.h"
#include "game/ai/difficulty_type.h"
#include "game/stage/point_type.h"

namespace qz {

/// Anything that tunes a computer robot.
class IBotProfile {
 public:
  virtual ~IBotProfile() = default;
  virtual DifficultyType BossType() const = 0;
};

/// The tuning of one computer driver's behaviour. Times are seconds; chances run from 0 to 1.
class QZ_AIProfile : public Asset, public IBotProfile {
 public:
  /// The weight with which a driver picks a navigation point of this kind.
  static float GetProbabilityOfPointType(PointType pointType, bool isHighestOverallScore, Ref<QZ_AIProfile> profile);

  DifficultyType BossType() const override { return bossType; }

  // The six values that tuning experiments copy in and out.
  float MovingSpeed() const { return movingSpeed; }
  void SetMovingSpeed(float speed) { movingSpeed = speed; }
  float SteeringSpeed() const { return steeringSpeed; }
  void SetSteeringSpeed(float speed) { steeringSpeed = speed; }
  float MovingSpeedWhenAttack() const { return movingSpeedWhenAttack; }
  void SetMovingSpeedWhenAttack(float speed) { movingSpeedWhenAttack = speed; }
  float SteeringSpeedWhenAttack() const { return steeringSpeedWhenAttack; }
  void SetSteeringSpeedWhenAttack(float speed) { steeringSpeedWhenAttack = speed; }
  float CollectBoosterProbability() const { return collectBoosterProbability; }
  void SetCollectBoosterProbability(float probability) { collectBoosterProbability = probability; }
  float LowerOverallscoreCollectBoosterProbability() const { return lowerOverallscoreCollectBoosterProbability; }
  void SetLowerOverallscoreCollectBoosterProbability(float probability) {
    lowerOverallscoreCollectBoosterProbability = probability;
  }

  float CollectBoosterWhenLowHpProbability() const;
  void SetCollectBoosterWhenLowHpProbability(float probability);
  float MinSkillCastDelay() const { return delayTimeRangeBeforeCastSkill.minValue(); }
  float MaxSkillCastDelay() const { return delayTimeRangeBeforeCastSkill.maxValue(); }
  // These do not keep the ends in order.
  void SetMinSkillCastDelay(float delay) { delayTimeRangeBeforeCastSkill = {delay, MaxSkillCastDelay()}; }
  void SetMaxSkillCastDelay(float delay) { delayTimeRangeBeforeCastSkill = {MinSkillCastDelay(), delay}; }
  const RangeFloatValue& DelayTimeRangeBeforeCastSkill() const { return delayTimeRangeBeforeCastSkill; }

  // Copies of the states' settings.
  ChasingTargetStateConfig ChasingTargetConfig() const { return chasingTargetConfig; }
  AttackingTargetStateConfig AttackingTargetConfig() const { return attackingTargetConfig; }
  UpsideDownStateConfig UpsideDownConfig() const { return upsideDownConfig; }
  ReversingStateConfig ReversingConfig() const { return reversingConfig; }
  GettingOutDangerousZoneStateConfig GettingOutDangerousZoneConfig() const { return gettingOutDangerousZoneConfig; }

  DifficultyType bossType = DifficultyType::Noob;

  // The team-mode driver.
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

  // The state-machine driver. The speeds are factors on throttle and steering.
  float movingSpeed = 0.4f;
  float steeringSpeed = 0.4f;
  float movingSpeedWhenAttack = 0.4f;
  float steeringSpeedWhenAttack = 0.4f;
  float collectBoosterProbability = 0.2f;  ///< For the strongest robot of the match.
  float lowerOverallscoreCollectBoosterProbability = 0.35f;
  RangeFloatValue delayTimeRangeBeforeCastSkill;
  ChasingTargetStateConfig chasingTargetConfig;
  AttackingTargetStateConfig attackingTargetConfig;
  UpsideDownStateConfig upsideDownConfig;
  ReversingStateConfig reversingConfig;
  GettingOutDangerousZoneStateConfig gettingOutDangerousZoneConfig;

 private:
  ENGINE_TYPE(QZ_AIProfile, Asset);
};

}  // namespace qz
