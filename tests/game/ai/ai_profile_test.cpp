/*
 * Checks the AI profile asset from three sides: the values a fresh one holds, what its setters and
 * weight lookup give back, and what the shipped styles contain. The first three tests each create
 * their own profile, so their writes stay apart, while the last loads the styles from content and
 * only reads them.
 */
#include "game/ai/qz_ai_profile.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class AIProfiles : public EngineTest {};

TEST_F(AIProfiles, NewProfileStartsFromTheDefaults) {
  const auto profile = CreateAsset<QZ_AIProfile>();
  EXPECT_EQ(profile->BossType(), DifficultyType::Noob);
  EXPECT_EQ(profile->maxPatrolPointsPerSession, 3);
  EXPECT_FLOAT_EQ(profile->minMaxAttackDistanceMultiplier.maxValue(), 0.95f);
  EXPECT_FLOAT_EQ(profile->MovingSpeed(), 0.4f);
  EXPECT_FLOAT_EQ(profile->LowerOverallscoreCollectBoosterProbability(), 0.35f);
  EXPECT_FLOAT_EQ(profile->firstPowerupPickupChanceAtLowHealth, 0.5f);
}

TEST_F(AIProfiles, SkillDelayEndsAreWrittenAuthoredAndRunTimeWithoutReordering) {
  const auto profile = CreateAsset<QZ_AIProfile>();
  profile->delayTimeRangeBeforeCastSkill = {1, 3};
  profile->delayTimeRangeBeforeCastSkill.SetMaxValue(4);  // A run-time end that the next write must keep.
  // Writing one end stores the other as it stands at run time: the authored maximum goes from 3 to
  // 4 although only the minimum is set here.
  profile->SetMinSkillCastDelay(2);
  EXPECT_EQ(profile->DelayTimeRangeBeforeCastSkill().Authored().maxValue(), 4.f);
  EXPECT_EQ(profile->DelayTimeRangeBeforeCastSkill().minValue(), 2.f);
  // The maximum now lies below the minimum, 2 against 0.5, and both must read back as written,
  // neither swapped nor clamped.
  profile->SetMaxSkillCastDelay(0.5f);
  EXPECT_EQ(profile->MinSkillCastDelay(), 2.f);
  EXPECT_EQ(profile->MaxSkillCastDelay(), 0.5f);
  EXPECT_EQ(profile->DelayTimeRangeBeforeCastSkill().Authored().minValue(), 2.f);
}

TEST_F(AIProfiles, PointWeightsDependOnTheProfileOnlyForBoosters) {
  const auto profile = CreateAsset<QZ_AIProfile>();
  profile->SetCollectBoosterProbability(0.7f);
  profile->SetCollectBoosterWhenLowHpProbability(0.9f);
  // The low-health chance must reach the chasing transition nested in the attacking config.
  EXPECT_EQ(profile->AttackingTargetConfig().chasingTargetTransitionConfig.collectBoosterWhenLowHpProbability, 0.9f);
  const struct {
    PointType type;
    // Expected weights with the flag true and false. For boosters, true gives the 0.7 set above
    // and false the default 0.35; a type outside the enum weighs 0.
    float strongest, other;
  } cases[] = {{PointType::UtilityPoint, 0.15f, 0.15f},
               {PointType::CollectablePoint, 0.7f, 0.35f},
               {PointType::NormalPoint, 0.05f, 0.05f},
               {PointType::OpponentPoint, 0.6f, 0.6f},
               {static_cast<PointType>(9), 0, 0}};
  for (const auto& each : cases) {
    EXPECT_FLOAT_EQ(QZ_AIProfile::GetProbabilityOfPointType(each.type, true, profile), each.strongest);
    EXPECT_FLOAT_EQ(QZ_AIProfile::GetProbabilityOfPointType(each.type, false, profile), each.other);
  }
}

TEST_F(AIProfiles, ShippedStylesGrowFiercerAndKeepTheSharedSettings) {
  // The order matters: each style must be strictly faster and harder than the one before it.
  const char* names[] = {"noob", "very_easy", "easy", "medium", "hard", "very_hard", "insane"};
  float lastSpeed = 0;
  // Starts below zero so that a first difficulty of value 0 still passes.
  int lastDifficulty = -1;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const auto profile = Content::Load<QZ_AIProfile>(std::string("ai/profiles/") + name);
    EXPECT_GT(profile->MovingSpeed(), lastSpeed);
    EXPECT_GT(static_cast<int>(profile->BossType()), lastDifficulty);
    lastSpeed = profile->MovingSpeed();
    lastDifficulty = static_cast<int>(profile->BossType());
    // A style that changes one field of a shared record keeps the rest of it.
    EXPECT_FALSE(profile->AttackingTargetConfig().fallOffAccelCurve.keys().empty());
    EXPECT_GT(profile->ChasingTargetConfig().stopDistance, 0.f);
    EXPECT_GT(profile->AttackingTargetConfig().reversingTransitionConfig.anglesThresholdToChangeAttackDir, 0.f);
    // The setters accept ends in either order, so the content itself has to keep them sorted;
    // equal ends pass.
    EXPECT_LE(profile->MinSkillCastDelay(), profile->MaxSkillCastDelay());
  }
}

}  // namespace
}  // namespace qz
