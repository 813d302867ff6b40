/*
 * Lists the tuned fields for reflection and answers the chances that take more than reading one
 * field of the profile. The low-health booster chance is kept two levels down, in the attacking
 * state's settings, so its getter and setter reach through to that single copy.
 */
#include "game/ai/qz_ai_profile.h"

namespace qz {

ENGINE_DESCRIBE(QZ_AIProfile) {
  FIELD(bossType);
  FIELD(movingSpeed);
  FIELD(steeringSpeed);
  FIELD(movingSpeedWhenAttack);
  FIELD(steeringSpeedWhenAttack);
  FIELD(collectBoosterProbability);
  FIELD(lowerOverallscoreCollectBoosterProbability);
  FIELD(delayTimeRangeBeforeCastSkill);
  FIELD(chasingTargetConfig);
  FIELD(attackingTargetConfig);
  FIELD(upsideDownConfig);
  FIELD(reversingConfig);
  FIELD(gettingOutDangerousZoneConfig);
}

float QZ_AIProfile::GetProbabilityOfPointType(PointType pointType, bool isHighestOverallScore,
                                              Ref<QZ_AIProfile> profile) {
  // These are weights, not shares of 1: with the default fields the four add up to 1 for the
  // strongest robot and to 1.15 for the others.
  switch (pointType) {
    case PointType::UtilityPoint:
      return 0.15f;
    case PointType::CollectablePoint:
      // Only this kind reads the profile, so the other weights hold even when it is null.
      if (!profile) return 0.f;
      return isHighestOverallScore ? profile->collectBoosterProbability
                                   : profile->lowerOverallscoreCollectBoosterProbability;
    case PointType::NormalPoint:
      return 0.05f;
    case PointType::OpponentPoint:
      return 0.6f;
  }
  return 0.f;
}

float QZ_AIProfile::CollectBoosterWhenLowHpProbability() const {
  return attackingTargetConfig.chasingTargetTransitionConfig.collectBoosterWhenLowHpProbability;
}

void QZ_AIProfile::SetCollectBoosterWhenLowHpProbability(float probability) {
  attackingTargetConfig.chasingTargetTransitionConfig.collectBoosterWhenLowHpProbability = probability;
}

}  // namespace qz
