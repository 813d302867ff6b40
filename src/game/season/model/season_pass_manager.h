#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "game/foundation/singleton.h"
#include "game/missions/mission_types.h"
#include "game/season/season_pass_state.h"

namespace qz {

class HighestAchievedPPrefFloatTracker;
class IAPProductSO;
class MissionSavedDataSO;
class SeasonPassSO;

/// Runs the season calendar: opens the feature at its medals and hands out the prelude, starts a season on a month's
/// first day, refreshes missions daily, weekly and at half-season, ends the season two days before the month does,
/// and holds the start and end popups until the player is on the main or season tab.
class SeasonPassManager : public Singleton<SeasonPassManager> {
 public:
  static constexpr int PRESEASON_DAY_AMOUNT = 2;
  static constexpr int TODAY_MISSION_AMOUNT = 3;
  static constexpr int WEEK_MISSION_AMOUNT = 1;
  static constexpr int HALF_SEASON_MISSION_AMOUNT = 6;

  DateTime now() const;
  std::string nowTime() const;
  bool isUnlockSeasonPass() const;
  SeasonPassState state() const;
  void SetState(SeasonPassState value);
  std::string preSeasonRemainingTime() const;
  std::string endSeasonRemainingTime() const;
  std::string endDayRemainingTime() const;
  std::string endWeekRemainingTime() const;
  std::string endHalfSeasonRemainingTime() const;
  Ref<SeasonPassSO> seasonPassSO() const { return _seasonPassSO; }
  Ref<MissionSavedDataSO> missionSavedDataSO() const { return _missionSavedDataSO; }
  float offsetHoursForTesting() const;
  float unlockTrophies() const { return unlockAtTrophies; }

  void CheckToNewSeason() { CheckTime(); }
  void CheckTime();
  void StartSeason();
  void UpdateMissions(MissionScope scope);
  void UpdateInSeasonMissions();
  void WaitToShowSeasonPopup();

  bool isAllowShowPopup = false;
  bool isAddingMissions = false;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(SeasonPassManager, Singleton<SeasonPassManager>);
  Routine ShowSeasonPopup();
  void OpenPrelude();
  void RunSeason();
  /// Moves `passedWeek` on in steps of 7 days while another whole week has passed.
  void CatchUpWeeks(DateTime at);

  float unlockAtTrophies = 20;
  Ref<HighestAchievedPPrefFloatTracker> highestTrophy;
  Ref<SeasonPassSO> _seasonPassSO;
  Ref<MissionSavedDataSO> _missionSavedDataSO;
  std::vector<MissionTargetType> removedPreludeMissionTargetTypesForOldUsers;
  float _offsetHoursForTesting = 0;
  Ref<IAPProductSO> passProduct;  ///< The store's product of the pass.
  RoutineHandle waitToShowSeasonPopupCoroutine;
};

}  // namespace qz
