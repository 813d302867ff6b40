#pragma once

#include "game/foundation/ranges/range_value.h"
#include "game/framework/boot/ab_test_so.h"
#include "game/match/gameover/multiplier_rewards_data_so.h"

namespace qz {

class BonusCardDataSO;
class HotOffersFreeCoinsSO;
class HotOffersFreeGemsSO;
class QZ_AIProfile;

/// A bot profile's driving values in one group.
struct AIProfileData {
  Ref<QZ_AIProfile> aiProfile;
  float movingSpeed = 0, steeringSpeed = 0, movingSpeedWhenAttack = 0, steeringSpeedWhenAttack = 0;
  float collectBoosterProbability = 0, lowerOverallscoreCollectBoosterProbability = 0;

  ENGINE_RECORD(AIProfileData);
};

struct AIProfileDataGroup {
  std::vector<AIProfileData> dataOfAIProfiles;

  ENGINE_RECORD(AIProfileDataGroup);
};

/// How the computer robots drive, by group.
class ABTestAIProfileSO : public GroupBasedABTestSO {
 public:
  void InjectData(int groupIndex) override;
  /// Entry i of the group becomes profile i's present values.
  void RetrieveData(const std::vector<Ref<QZ_AIProfile>>& profiles, int groupIndex);

  std::vector<AIProfileDataGroup> aiProfileGroups;

 private:
  ENGINE_TYPE(ABTestAIProfileSO, GroupBasedABTestSO);
};

/// How many extra cards a video adds to a card of an opening, by group.
class ABTestBonusCard : public GroupBasedABTestSO {
 public:
  struct Data {
    RangeFloatValue m_NumOfCardsRandomRange{0, 0};

    ENGINE_RECORD(Data);
  };

  void InjectData(int groupIndex) override;

  std::vector<Data> m_DataGroups;
  Ref<BonusCardDataSO> m_DataSO;

 private:
  ENGINE_TYPE(ABTestBonusCard, GroupBasedABTestSO);
};

/// The hot offers' free coins and gems: their waits and arena multipliers, by group.
class ABTestFreeCoinsAndGems : public GroupBasedABTestSO {
 public:
  struct Data {
    int timeWaitingForCoinsReward = 0;  ///< Seconds.
    int timeWaitingForGemsReward = 0;   ///< Seconds.
    std::vector<int> coinsArenaMultipliers;
    std::vector<float> gemsArenaMultipliers;

    ENGINE_RECORD(Data);
  };

  void InjectData(int groupIndex) override;

  std::vector<Data> m_DataGroups;
  Ref<HotOffersFreeCoinsSO> m_FreeCoinsSO;
  Ref<HotOffersFreeGemsSO> m_FreeGemsSO;

 private:
  ENGINE_TYPE(ABTestFreeCoinsAndGems, GroupBasedABTestSO);
};

/// The end screen's reward multiplier, by group.
class ABTestMultiplierRewards : public GroupBasedABTestSO {
 public:
  void InjectData(int groupIndex) override;

  std::vector<MultiplierRewardsDataSO::Config> m_DataGroups;
  Ref<MultiplierRewardsDataSO> m_MultiplierRewardsDataSO;

 private:
  ENGINE_TYPE(ABTestMultiplierRewards, GroupBasedABTestSO);
};

/// Whether a boss can be challenged before the trophy road reaches it, by group.
class ABTestTrophyBypass : public GroupBasedABTestSO {
 public:
  void InjectData(int groupIndex) override;

  std::vector<bool> m_DataGroups;

 private:
  ENGINE_TYPE(ABTestTrophyBypass, GroupBasedABTestSO);
};

}  // namespace qz
