#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class DayBasedRewardSO;
class FloatVariable;
class PackRewardSO;
class PPrefStringVariable;

/// The daily deals' renewal: each new day, once the deals may show, a fresh draw of deals from the candidates, kept
/// until the next day. Hears the day strategy on its own object.
class QZDailyDeals : public Component {
 public:
  void OnNewDay();
  bool MayShow() const;
  /// The deals of the last draw; a stored index out of the candidates' range is skipped.
  std::vector<Ref<PackRewardSO>> DrawnDeals() const;

 private:
  ENGINE_TYPE(QZDailyDeals, Component);
  void OnCreate() override;

  std::vector<Ref<PackRewardSO>> m_Deals;  ///< The candidates.
  int m_NumOfDeals = 3;
  Ref<PPrefStringVariable> m_DrawnDeals;  ///< Their indices, as "2,0,5".
  Ref<DayBasedRewardSO> m_NextDayRewardSO;
  Ref<FloatVariable> m_HighestTrophy;
  float m_ShowTrophyThreshold = 0;
};

}  // namespace qz
