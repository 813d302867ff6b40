/*
 * Decides when the reward multiplier and its better zones may be offered, by comparing saved
 * counters and the highest trophies with the config. The checks only read; none advances a
 * counter.
 */
#include "game/match/gameover/multiplier_rewards_data_so.h"

#include "game/foundation/variables/ppref_variables.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

ENGINE_DESCRIBE(MultiplierRewardsDataSO::SegmentConfigMode) {
  FIELD(NomalSegments);
  FIELD(PromotedSegments);
}

ENGINE_DESCRIBE(MultiplierRewardsDataSO::Config) {
  FIELD(m_ShowingTrophyThreshold);
  FIELD(m_NormalSetFrequency);
  FIELD(m_PromotedSetFrequency);
  FIELD(m_SingleModeSegment);
  FIELD(m_BattleModeSegment);
}

ENGINE_DESCRIBE(MultiplierRewardsDataSO) {
  FIELD(m_Config);
  REQUIRED(m_NormalSetCountVar);
  REQUIRED(m_PromotedSetCountVar);
  REQUIRED(m_HighestTrophiesVar);
}

// The numbers are copied, but a later edit to either config's segments shows in both.
void MultiplierRewardsDataSO::Config::DeepCopy(const Config& other) {
  m_ShowingTrophyThreshold = other.m_ShowingTrophyThreshold;
  m_NormalSetFrequency = other.m_NormalSetFrequency;
  m_PromotedSetFrequency = other.m_PromotedSetFrequency;
  m_SingleModeSegment = other.m_SingleModeSegment;
  m_BattleModeSegment = other.m_BattleModeSegment;
}

// Reaching the threshold exactly is enough; without the variable the answer is no.
bool MultiplierRewardsDataSO::IsEnoughTrophy() const {
  return m_HighestTrophiesVar && m_HighestTrophiesVar->value() >= static_cast<float>(m_Config.m_ShowingTrophyThreshold);
}

bool MultiplierRewardsDataSO::IsAbleToShowMultiplierRewards() const {
  return m_NormalSetCountVar && m_NormalSetCountVar->value() == 0;
}

// With a frequency of 3, a count of 2 is refused and 3 is accepted.
bool MultiplierRewardsDataSO::IsAbleToShowPromotedRewards() const {
  return m_PromotedSetCountVar && m_PromotedSetCountVar->value() >= m_Config.m_PromotedSetFrequency;
}

}  // namespace qz
