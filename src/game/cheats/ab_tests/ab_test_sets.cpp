/*
 * Applies test groups for bot driving, bonus cards, free coins and gems, the reward multiplier and
 * the boss challenge switch. Each InjectData picks its group by index with at(), which throws when
 * the group does not exist, and then overwrites the live values. Most targets are assets held by
 * reference, but the boss switch is reached through a static accessor of BossInfoNode. Only the
 * bot profiles can also be read back into a group here.
 */
#include "game/cheats/ab_tests/ab_test_sets.h"

#include "game/ai/qz_ai_profile.h"
#include "game/boss/map/boss_info_node.h"
#include "game/packs/opening/bonus_card_data_so.h"
#include "game/shop/offers/hooks/hot_offers.h"

namespace qz {

ENGINE_DESCRIBE(AIProfileData) {
  FIELD(aiProfile);
  FIELD(movingSpeed);
  FIELD(steeringSpeed);
  FIELD(movingSpeedWhenAttack);
  FIELD(steeringSpeedWhenAttack);
  FIELD(collectBoosterProbability);
  FIELD(lowerOverallscoreCollectBoosterProbability);
}
ENGINE_DESCRIBE(AIProfileDataGroup) { FIELD(dataOfAIProfiles); }
ENGINE_DESCRIBE(ABTestAIProfileSO) { FIELD(aiProfileGroups); }

// Each entry names its own profile, so the order of entries matters only if a profile is listed
// twice, when the later one wins.
void ABTestAIProfileSO::InjectData(int groupIndex) {
  for (const AIProfileData& data : aiProfileGroups.at(groupIndex).dataOfAIProfiles) {
    if (!data.aiProfile) continue;
    data.aiProfile->SetMovingSpeed(data.movingSpeed);
    data.aiProfile->SetSteeringSpeed(data.steeringSpeed);
    data.aiProfile->SetMovingSpeedWhenAttack(data.movingSpeedWhenAttack);
    data.aiProfile->SetSteeringSpeedWhenAttack(data.steeringSpeedWhenAttack);
    data.aiProfile->SetCollectBoosterProbability(data.collectBoosterProbability);
    data.aiProfile->SetLowerOverallscoreCollectBoosterProbability(data.lowerOverallscoreCollectBoosterProbability);
  }
}

void ABTestAIProfileSO::RetrieveData(const std::vector<Ref<QZ_AIProfile>>& profiles, int groupIndex) {
  std::vector<AIProfileData>& entries = aiProfileGroups.at(groupIndex).dataOfAIProfiles;
  // The list can grow but never shrinks. With five entries and three profiles, entries 3 and 4
  // keep their old values.
  entries.resize(std::max(entries.size(), profiles.size()));
  for (size_t i = 0; i < profiles.size(); ++i) {
    const Ref<QZ_AIProfile>& profile = profiles[i];
    // A null profile leaves entry i untouched and does not shift the ones after it.
    if (!profile) continue;
    // The braces fill AIProfileData in the order of its declaration. The six numbers are all
    // floats, so reordering the fields there would mix up the values without a compile error.
    entries[i] = {profile,
                  profile->MovingSpeed(),
                  profile->SteeringSpeed(),
                  profile->MovingSpeedWhenAttack(),
                  profile->SteeringSpeedWhenAttack(),
                  profile->CollectBoosterProbability(),
                  profile->LowerOverallscoreCollectBoosterProbability()};
  }
}

ENGINE_DESCRIBE(ABTestBonusCard::Data) { FIELD(m_NumOfCardsRandomRange); }
ENGINE_DESCRIBE(ABTestBonusCard) {
  FIELD(m_DataGroups);
  REQUIRED(m_DataSO);
}

// The range is copied into the asset's config, so later edits to the group need another injection
// to show.
void ABTestBonusCard::InjectData(int groupIndex) {
  m_DataSO->m_Config.m_NumOfCardsRandomRange = m_DataGroups.at(groupIndex).m_NumOfCardsRandomRange;
}

ENGINE_DESCRIBE(ABTestFreeCoinsAndGems::Data) {
  FIELD(timeWaitingForCoinsReward);
  FIELD(timeWaitingForGemsReward);
  FIELD(coinsArenaMultipliers);
  FIELD(gemsArenaMultipliers);
}

ENGINE_DESCRIBE(ABTestFreeCoinsAndGems) {
  FIELD(m_DataGroups);
  REQUIRED(m_FreeCoinsSO);
  REQUIRED(m_FreeGemsSO);
}

// One index sets both offers, so their waits and multipliers always come from the same group. Coin
// multipliers are whole numbers while gem multipliers may be fractions. The arena lists are
// replaced whole, not merged.
void ABTestFreeCoinsAndGems::InjectData(int groupIndex) {
  const Data& group = m_DataGroups.at(groupIndex);
  m_FreeCoinsSO->TimeWaitingForReward = group.timeWaitingForCoinsReward;
  m_FreeCoinsSO->m_MultipWinArenas = group.coinsArenaMultipliers;
  m_FreeGemsSO->TimeWaitingForReward = group.timeWaitingForGemsReward;
  m_FreeGemsSO->m_MultipWinArenas = group.gemsArenaMultipliers;
}

ENGINE_DESCRIBE(ABTestMultiplierRewards) {
  FIELD(m_DataGroups);
  REQUIRED(m_MultiplierRewardsDataSO);
}

// The group's values go into the config the asset already holds, through DeepCopy and not by
// assignment.
void ABTestMultiplierRewards::InjectData(int groupIndex) {
  m_MultiplierRewardsDataSO->config().DeepCopy(m_DataGroups.at(groupIndex));
}

ENGINE_DESCRIBE(ABTestTrophyBypass) { FIELD(m_DataGroups); }

// One flag serves all boss nodes, so this set needs no asset reference, only a bool for each
// group.
void ABTestTrophyBypass::InjectData(int groupIndex) { BossInfoNode::IS_CHALLENGEABLE() = m_DataGroups.at(groupIndex); }

}  // namespace qz
