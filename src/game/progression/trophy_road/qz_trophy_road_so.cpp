/*
 * Answers questions about the road by walking its milestones in order and keeping the result in
 * captured locals. Reaching is judged by the highest medals against the threshold, while the count
 * of unlocked milestones goes by their flag.
 */
#include "game/progression/trophy_road/qz_trophy_road_so.h"

namespace qz {

ENGINE_DESCRIBE(QZTrophyRoadSO) {}

ENGINE_DESCRIBE(QZTrophyRoad) {}

int QZTrophyRoadSO::GetCurrentMilestoneIndex() const {
  int count = 0;
  ForEachMilestone([&](const Milestone& milestone) { count += milestone.unlocked; });
  return count;
}

const TrophyRoadSO::Milestone* QZTrophyRoadSO::GetNextMilestoneCurrent() const {
  const Milestone* next = nullptr;
  ForEachMilestone([&](const Milestone& milestone) {
    // Strictly less: a milestone at 50 is already reached with exactly 50 medals.
    if (!next && HighestAchievedMedals() < milestone.requiredAmount) next = &milestone;
  });
  return next;
}

const TrophyRoadSO::Milestone* QZTrophyRoadSO::GetHighestAchievedMilestone() const {
  const float highest = HighestAchievedMedals();
  const Milestone* best = nullptr;
  ForEachMilestone([&](const Milestone& milestone) {
    const bool reached = highest >= milestone.requiredAmount;
    if (reached && (!best || milestone.requiredAmount > best->requiredAmount)) best = &milestone;
  });
  return best;
}

int QZTrophyRoadSO::GetHighestAchievedMilestoneNumber() const {
  const float highest = HighestAchievedMedals();
  int position = 0, last = -1;
  ForEachMilestone([&](const Milestone& milestone) {
    // Position counts here, not the threshold: with thresholds 10, 50, 30 and a highest of 30, the
    // last reached position is 2 and the result 3.
    if (highest >= milestone.requiredAmount) last = position;
    ++position;
  });
  return last + 1;
}

}  // namespace qz
