#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/ranges/range_value.h"

namespace qz {

class QZ_AIProfile;

/// A weighted range of the factor on the player's score that an opponent is built to.
struct StatsScoreDiffRngInfo {
  StatsScoreDiffRngInfo() = default;
  StatsScoreDiffRngInfo(float probability, float min, float max)
      : m_Probability(probability), m_RandomRange(min, max) {}

  float Probability() const { return m_Probability; }
  void SetProbability(float probability) { m_Probability = probability; }
  const RangeFloatValue& randomRange() const { return m_RandomRange; }

  float m_Probability = 0;
  RangeFloatValue m_RandomRange;

  ENGINE_RECORD(StatsScoreDiffRngInfo);
};

/// A weighted driving style.
struct AIProfileRngInfo {
  float Probability() const { return m_Probability; }
  void SetProbability(float probability) { m_Probability = probability; }
  Ref<QZ_AIProfile> aiProfile() const { return m_AIProfile; }

  float m_Probability = 0;
  Ref<QZ_AIProfile> m_AIProfile;

  ENGINE_RECORD(AIProfileRngInfo);
};

/// A weighted number of skill cards.
struct SkillCardQuantityRngInfo {
  int cardQuantity() const { return m_CardQuantity; }
  float Probability() const { return m_Probability; }
  void SetProbability(float probability) { m_Probability = probability; }

  int m_CardQuantity = 0;
  float m_Probability = 0;

  ENGINE_RECORD(SkillCardQuantityRngInfo);
};

/// The opponent of one of an arena's first matches.
struct HardCodedInfo {
  float statsScoreDiff() const { return m_StatsScoreDiff; }
  Ref<QZ_AIProfile> aiProfile() const { return m_AIProfile; }

  float m_StatsScoreDiff = 0.9f;
  Ref<QZ_AIProfile> m_AIProfile;

  ENGINE_RECORD(HardCodedInfo);
};

/// How strong, how clever and how skilled an arena's opponents are, each drawn by weight.
class MatchmakingProfileTable {
 public:
  const std::vector<StatsScoreDiffRngInfo>& statsScoreDiffRngInfos() const { return m_StatsScoreDiffRngInfos; }
  const std::vector<AIProfileRngInfo>& aiProfileRngInfos() const { return m_AIProfileRngInfos; }
  float skillUsageRate() const { return m_SkillUsageRate; }
  const std::vector<SkillCardQuantityRngInfo>& skillCardQuantityRngInfos() const { return m_SkillCardQuantityRngInfos; }
  /// Replaces each list that is given.
  void SetData(const std::vector<StatsScoreDiffRngInfo>* statsScoreDiffRngInfos,
               const std::vector<AIProfileRngInfo>* aiProfileRngInfos);

  /// Empty when the weights add up to less than the draw.
  Ref<QZ_AIProfile> GetRandomAIProfile() const;
  RangeFloatValue GetRandomScoreDiffRange() const;
  static float GetRandomScoreDiff(const RangeFloatValue& range);
  float GetRandomScoreDiff() const { return GetRandomScoreDiff(GetRandomScoreDiffRange()); }

 private:
  ENGINE_RECORD(MatchmakingProfileTable);

  std::vector<StatsScoreDiffRngInfo> m_StatsScoreDiffRngInfos;
  std::vector<AIProfileRngInfo> m_AIProfileRngInfos;
  float m_SkillUsageRate = 0;
  std::vector<SkillCardQuantityRngInfo> m_SkillCardQuantityRngInfos;
};

}  // namespace qz
