#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class PPrefIntVariable;
class QZTrophyRoadSO;

/// Reports the start and the completion of each trophy-road milestone, with the play time that led to it.
class TrophyRoadAnalyticsEmitter : public Component {
 public:
  static constexpr const char* kFirstStartKey = "ReachMilestone-TheFirstTime@@";

  /// The milestone at `milestone` of the arena section `section` unlocked.
  void OnMilestoneUnlocked(int section, int milestone);

 private:
  ENGINE_TYPE(TrophyRoadAnalyticsEmitter, Component);
  void OnStart() override;
  void OnDestroy() override;

  Ref<QZTrophyRoadSO> m_TrophyRoadSO;
  Ref<PPrefIntVariable> _pprefTotalTimeUnlockMistone;
  std::vector<std::tuple<int, int, ListenerId>> listeners;  ///< [section, milestone, registration]
};

}  // namespace qz
