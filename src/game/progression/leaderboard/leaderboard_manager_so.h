#pragma once

#include "game/foundation/saving/saved_data_so.h"
#include "game/foundation/variables/list_variable.h"
#include "game/foundation/variables/variable.h"

namespace qz {

class PersonalInfo;
class PvPArenaSO;

/// How many fights each bot makes up for the time since the leaderboard was last shown.
struct FightTimesPerPeriod {
  int Seconds = 0;  ///< Applies when more than this many seconds have passed.
  int Times = 0;

  ENGINE_RECORD(FightTimesPerPeriod);
};

/// The leaderboard's saved record: when it was last shown (Unix seconds, 0 never) and the best top-N passed.
struct LeaderboardSaveData : SavedData {
  int64_t lastOpenTime = 0;
  std::vector<int> topMilestoneRanks;

  int GetTopMilestoneRank(int index) const { return topMilestoneRanks.at(index); }
  void SetTopMilestoneRank(int value, int index) { topMilestoneRanks.at(index) = value; }

  ENGINE_RECORD(LeaderboardSaveData, SavedData);
};

/// The all-time ranking of the player among the roster's bots by medals. The bots' totals grow on the device: each
/// showing turns the time since the last into imaginary fights in random arenas. Passing a top-N threshold for the
/// first time is announced.
class LeaderboardManagerSO : public SavedDataSO<LeaderboardSaveData> {
 public:
  using Contestants = ListVariable<std::shared_ptr<PersonalInfo>>;

  /// Best first; made on first use from the contestant list.
  std::vector<std::shared_ptr<PersonalInfo>>& Entries();
  /// From 0; -1 without the local player.
  int PlayerRank();
  int64_t LastOpenTime() { return data().lastOpenTime; }
  void SetLastOpenTime(int64_t seconds) { data().lastOpenTime = seconds; }
  const std::vector<FightTimesPerPeriod>& Periods() const { return periods; }
  void Sort();
  void TriggerSimulation();
  void Simulate(int fightTimes);
  void Load() override;
  LeaderboardSaveData defaultData() override;

 private:
  ENGINE_TYPE(LeaderboardManagerSO, SavedDataSO<LeaderboardSaveData>);
  void OnEnable() override;
  void OnDisable() override;
  void OnPlayerNumOfPointsChanged(const ValueDataChanged<float>& change);
  void TrackMilestones(int previous, int current);

  Ref<Contestants> playerDatabaseSO;
  Ref<Variable<float>> playerNumOfPoints;
  std::vector<Ref<PvPArenaSO>> arenas;
  std::vector<int> trackingMilestones{100, 50, 10, 3};
  std::vector<FightTimesPerPeriod> periods;
  std::vector<std::shared_ptr<PersonalInfo>> entries;
  bool hasEntries = false;
};

}  // namespace qz
