#pragma once

#include "game/progression/trophy_road/trophy_road_so.h"

namespace qz {

/// The game's trophy road: the studio road with the queries of the main screen, the reward nodes and analytics. A
/// milestone is reached when the highest medals ever meet its threshold.
class QZTrophyRoadSO : public TrophyRoadSO {
 public:
  void SetArenaSections(std::vector<ArenaSection> sections) { arenaSections = std::move(sections); }
  /// How many milestones of the whole road are unlocked; claiming does not lower it.
  int GetCurrentMilestoneIndex() const;
  /// The first milestone in road order that is not reached; null when all are.
  const Milestone* GetNextMilestoneCurrent() const;
  /// The reached milestone of the greatest threshold, the earliest of equals; null when none is reached.
  const Milestone* GetHighestAchievedMilestone() const;
  /// 1 + the road position of the last reached milestone; 0 when none is.
  int GetHighestAchievedMilestoneNumber() const;

 private:
  ENGINE_TYPE(QZTrophyRoadSO, TrophyRoadSO);
};

/// Marks the trophy road in a scene. It does nothing.
class QZTrophyRoad : public Component {
  ENGINE_TYPE(QZTrophyRoad, Component);
};

}  // namespace qz
