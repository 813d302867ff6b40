/*
 * Turns the unlocking of trophy-road milestones into analytics reports that carry a stored time
 * count. OnStart puts one listener on each milestone and keeps its registration. An unlock takes
 * its own listener off, reports the milestone as complete and the next one as started, then sets
 * the count back to zero. OnDestroy removes the listeners that are left.
 */
#include "game/analytics/general/trophy_road_analytics_emitter.h"

#include "game/analytics/families/game_moments.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"

namespace qz {

ENGINE_DESCRIBE(TrophyRoadAnalyticsEmitter) {
  REQUIRED(m_TrophyRoadSO);
  REQUIRED(_pprefTotalTimeUnlockMistone);
}

void TrophyRoadAnalyticsEmitter::OnStart() {
  // The key is stored before the report goes out, so later runs skip this opening "Start" for
  // milestone 1.
  if (!Preferences::HasKey(kFirstStartKey)) {
    Preferences::SetInt(kFirstStartKey, 1);
    QZAnalyticsEvents::TrophyRoadEvent::ReachMilestone(QZAnalyticsManager::Instance(), "Start", 1,
                                                       _pprefTotalTimeUnlockMistone->value());
  }
  if (!m_TrophyRoadSO) return;
  auto& sections = m_TrophyRoadSO->ArenaSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
    for (int m = 0; m < sections[s].MilestonesCount(); ++m) {
      // `s` and `m` are captured by value, so each listener keeps its own position after the loop
      // moves on.
      const ListenerId id = sections[s].milestones[m].OnUnlocked.Add(this, [this, s, m] { OnMilestoneUnlocked(s, m); });
      listeners.emplace_back(s, m, id);
    }
  }
}

void TrophyRoadAnalyticsEmitter::OnDestroy() {
  // The road lives for the run: a milestone unlocked later must not reach a destroyed emitter.
  if (!m_TrophyRoadSO) return;
  for (const auto& [s, m, id] : listeners) m_TrophyRoadSO->ArenaSections()[s].milestones[m].OnUnlocked.Remove(id);
  listeners.clear();
}

void TrophyRoadAnalyticsEmitter::OnMilestoneUnlocked(int section, int milestone) {
  const auto found = std::ranges::find_if(
      listeners, [&](const auto& entry) { return std::get<0>(entry) == section && std::get<1>(entry) == milestone; });
  if (found != listeners.end()) {
    m_TrophyRoadSO->ArenaSections()[section].milestones[milestone].OnUnlocked.Remove(std::get<2>(*found));
    listeners.erase(found);
  }
  // The reported number comes from the road, not from the arguments: index 4 gives "Complete" 4
  // and "Start" 5, both with the time read before the reset.
  const int index = m_TrophyRoadSO->GetCurrentMilestoneIndex();
  const int time = _pprefTotalTimeUnlockMistone->value();
  QZAnalyticsEvents::TrophyRoadEvent::ReachMilestone(QZAnalyticsManager::Instance(), "Complete", index, time);
  QZAnalyticsEvents::TrophyRoadEvent::ReachMilestone(QZAnalyticsManager::Instance(), "Start", index + 1, time);
  _pprefTotalTimeUnlockMistone->SetValue(0);
}

}  // namespace qz
