#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/reflection/box.h"
#include "game/foundation/saving/saved_data_so.h"
#include "game/missions/calculators/mission_target_calculators.h"
#include "game/missions/model/mission_data.h"

namespace qz {

class BossSO;
class CurrentHighestArenaVariable;
class PPrefBoolVariable;
class PPrefIntVariable;
class QZGachaPackManagerSO;
class QZPartManagerSO;
class QZPvPTournamentSO;

/// The player's missions: today's, the week's and the half-season's, the prelude's, and the generator's bookkeeping.
struct MissionSavedData : SavedData {
  MissionList DailyMissions;
  MissionList WeeklyMissions;
  MissionList SeasonMissions;
  MissionList PreludeMissions;            ///< A claimed one stays, marked.
  std::vector<int> GivenPreludeMissions;  ///< Prelude ids ever added.
  std::vector<int> DonePreludeMissions;   ///< Prelude ids ever claimed.
  OrderedMap<MissionScope, int> ScriptedRoundCount;
  int weeklyMissionsCreatedInSeason = 0;
  int seasonMissionsCreatedInSeason = 0;
  ENGINE_RECORD(MissionSavedData, SavedData);
};

/// Owns the missions and makes them: builds their trackers, new or from the save file, and keeps one target calculator
/// for each kind. The record reaches the disk when the saved-data manager saves; claims live in the wallet.
class MissionSavedDataSO : public SavedDataSO<MissionSavedData> {
 public:
  const MissionList& preludeMissions() const;
  /// None for another scope.
  MissionList* GetMissionListByScope(MissionScope scope);
  MissionTargetCalculator& GetMissionTargetCalculator(MissionTargetType type);
  std::shared_ptr<MissionData> CreateMission(MissionScope scope, MissionTargetType targetType,
                                             MissionDifficulty difficulty, float amountFactor, float amountMultiplier,
                                             float tokenAmount);
  /// `objects` are the calculator's picks, or with `isDeserialize` the storable condition. None when the condition
  /// names nothing that exists.
  std::shared_ptr<MissionProgressTracker> CreateMissionProgressTracker(bool isDeserialize, MissionTargetType type,
                                                                       const std::vector<Box>& objects);
  std::shared_ptr<MissionData> GetClonedScriptedMission(const std::shared_ptr<MissionData>& mission);
  std::shared_ptr<MissionData> GetClonedPreludeMission(const std::shared_ptr<MissionData>& mission);
  void AddMission(const std::shared_ptr<MissionData>& mission);
  void RemoveMission(const std::shared_ptr<MissionData>& mission);
  void ReplaceMission(const std::shared_ptr<MissionData>& oldMission, const std::shared_ptr<MissionData>& newMission);
  void ClearAllMissions();
  void ClearAllMissionsByScope(MissionScope scope);
  /// Missions of the three scopes whose stored condition names a part or boss that no longer exists; the manager
  /// replaces them. Emptied by the call.
  std::vector<std::shared_ptr<MissionData>> TakeUnresolvedMissions() {
    data();  // Loads the record if nothing has yet.
    return std::exchange(unresolved_, {});
  }

  bool isPreludeCompleted() const;
  int TotalTodayMissionCompletedInSeason() const;
  int TotalWeeklyMissionCompletedInSeason() const;
  int TotalSeasonMissionCompletedInSeason() const;
  void SetTotalTodayMissionCompletedInSeason(int value);
  void SetTotalWeeklyMissionCompletedInSeason(int value);
  void SetTotalSeasonMissionCompletedInSeason(int value);

  /// The wallet's key of a mission's claim: paid once, even when the record on disk is older than the payment.
  static std::string ClaimKey(const MissionData& mission);
  /// Whether the mission's reward was paid, by its flag or by its claim.
  static bool IsClaimed(const MissionData& mission);

  void NotifyEventDataLoaded() override;

 private:
  ENGINE_TYPE(MissionSavedDataSO, SavedDataSO<MissionSavedData>);
  std::shared_ptr<MissionData> Clone(const MissionData& authored, bool asPrelude);
  /// The boss a condition names: the calculator's pick, or with `isDeserialize` the stored key.
  Ref<BossSO> boss(bool isDeserialize, const std::vector<Box>& objects) const;
  /// Gives a new mission its number, from a stored counter that only grows, so no two ever share a claim.
  void Number(MissionData& mission);

  MissionList _preludeMissions;
  MissionList _preludeMissions_initialWeapons;
  Ref<PPrefBoolVariable> _isCompletedAllPrelude;
  Ref<PPrefIntVariable> _currentWinStreak;
  Ref<PPrefIntVariable> _lastMissionNumber;
  Ref<QZPvPTournamentSO> _tournamentSO;
  Ref<CurrentHighestArenaVariable> _highestArenaSO;
  Ref<QZGachaPackManagerSO> _gachaPackManagerSO;
  Ref<QZPartManagerSO> _frontPartManagerSO;
  Ref<QZPartManagerSO> _upperPartManagerSO;
  Ref<QZPartManagerSO> _bodyPartManagerSO;
  Ref<PPrefIntVariable> m_TotalTodayMissionCompletedInSeason;
  Ref<PPrefIntVariable> m_TotalWeeklyMissionCompletedInSeason;
  Ref<PPrefIntVariable> m_TotalSeasonMissionCompletedInSeason;
  float gemsPerRewardedVideo = 5;  ///< What the spend goals count a video as.

  std::map<std::string, Ref<QZPartSO>> _idToPartDictionary;
  std::map<MissionTargetType, std::shared_ptr<MissionTargetCalculator>> _missionTargetCalculators;
  std::vector<std::shared_ptr<MissionData>> unresolved_;
};

}  // namespace qz
