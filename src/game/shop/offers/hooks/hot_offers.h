#pragma once

#include "game/economy/rewards/pack_reward_so.h"

namespace qz {

class TimeBasedRewardSO;

/// The hot offers' free coins: a pack reward with a multiplier for each arena, which test groups may change.
class HotOffersFreeCoinsSO : public PackRewardSO {
 public:
  std::vector<int> m_MultipWinArenas;  ///< By arena, from the first.

 private:
  ENGINE_TYPE(HotOffersFreeCoinsSO, PackRewardSO);
};

/// The hot offers' free gems, likewise.
class HotOffersFreeGemsSO : public PackRewardSO {
 public:
  std::vector<float> m_MultipWinArenas;  ///< By arena, from the first.

 private:
  ENGINE_TYPE(HotOffersFreeGemsSO, PackRewardSO);
};

/// A period of offers that renews when its timer falls due.
class OfferPeriodSO : public Asset {
 public:
  /// Ends the current period at once.
  void ResetNow();

  Ref<TimeBasedRewardSO> m_PeriodTimer;

 private:
  ENGINE_TYPE(OfferPeriodSO, Asset);
};

/// The period of the hot offers.
class HotOffersManagerSO : public OfferPeriodSO {
 private:
  ENGINE_TYPE(HotOffersManagerSO, OfferPeriodSO);
};

/// The period of the link rewards.
class QZLinkRewardManagerSO : public OfferPeriodSO {
 private:
  ENGINE_TYPE(QZLinkRewardManagerSO, OfferPeriodSO);
};

}  // namespace qz
