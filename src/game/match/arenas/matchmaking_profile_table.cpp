/*
 * Draws an opponent's driving style and score factor from weighted lists. The score takes two
 * draws: an entry picked by weight gives a range, then a value is drawn between its ends.
 */
#include "game/match/arenas/matchmaking_profile_table.h"

#include "game/ai/qz_ai_profile.h"
#include "game/foundation/helpers/weighted_random.h"

namespace qz {

ENGINE_DESCRIBE(StatsScoreDiffRngInfo) {
  FIELD(m_Probability);
  FIELD(m_RandomRange);
}

ENGINE_DESCRIBE(AIProfileRngInfo) {
  FIELD(m_Probability);
  FIELD(m_AIProfile);
}

ENGINE_DESCRIBE(SkillCardQuantityRngInfo) {
  FIELD(m_CardQuantity);
  FIELD(m_Probability);
}

ENGINE_DESCRIBE(HardCodedInfo) {
  FIELD(m_StatsScoreDiff);
  FIELD(m_AIProfile);
}

ENGINE_DESCRIBE(MatchmakingProfileTable) {
  FIELD(m_StatsScoreDiffRngInfos);
  FIELD(m_AIProfileRngInfos);
  FIELD(m_SkillUsageRate);
  FIELD(m_SkillCardQuantityRngInfos);
}

void MatchmakingProfileTable::SetData(const std::vector<StatsScoreDiffRngInfo>* statsScoreDiffRngInfos,
                                      const std::vector<AIProfileRngInfo>* aiProfileRngInfos) {
  // A null pointer keeps the present list, while a pointer to an empty list clears it.
  if (statsScoreDiffRngInfos) m_StatsScoreDiffRngInfos = *statsScoreDiffRngInfos;
  if (aiProfileRngInfos) m_AIProfileRngInfos = *aiProfileRngInfos;
}

Ref<QZ_AIProfile> MatchmakingProfileTable::GetRandomAIProfile() const {
  return ExtensionMethods::GetRandom(m_AIProfileRngInfos).m_AIProfile;
}

// The weights are used as they stand: with 0.5 and 0.3, a draw of 0.9 picks neither entry's range.
RangeFloatValue MatchmakingProfileTable::GetRandomScoreDiffRange() const {
  return ExtensionMethods::GetRandom(m_StatsScoreDiffRngInfos).m_RandomRange;
}

// A range of 0.8 to 1.0 builds the opponent to between 80 and 100 percent of the player's score.
float MatchmakingProfileTable::GetRandomScoreDiff(const RangeFloatValue& range) {
  return Random().Range(range.minValue(), range.maxValue());
}

}  // namespace qz
