#pragma once

#include "game/ai/ai_state_configs.h"
#include "game/ai/difficulty_type.h"
#include "game/ai/team/bot_config_so.h"
#include "game/stage/navigation/point_type.h"

namespace qz {

/// Anything that tunes a computer robot.
class IBotProfile {
 public:
  virtual ~IBotProfile() = default;
  virtual DifficultyType BossType() const = 0;
};

/// The tuning of one computer driver's behaviour: the team-mode driver's (its base) and the state-machine driver's.
/// Times are seconds; chances run from 0 to 1.
class QZ_AIProfile : public BotConfigSO, public IBotProfile {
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
  ENGINE_TYPE(QZ_AIProfile, BotConfigSO);
};

}  // namespace qz
