#pragma once

#include "engine/content/on_demand.h"
#include "engine/core/date_time.h"
#include "game/foundation/variables/variable.h"
#include "game/progression/league/league_leaderboard_config.h"
#include "game/progression/league/league_types.h"

namespace qz {

class DayBasedRewardSO;
class LeagueDataStorageSO;
class LeagueEndUI;
class LeagueInfoUI;
class LeaguePromotionUI;
class LeagueStartUI;
class NationalFlagManagerSO;
class PlayerDatabaseSO;
class PPrefDatetimeVariable;
class PPrefFloatVariable;
class QZGachaPackManagerSO;
class TimeBasedRewardSO;

/// The weekly league: divisions climbed one a day against generated bots, ranked by crowns. The bots' crowns grow with
/// time; at the end of a day the best ranks move up a division, and the week ends at the start of Monday.
class LeagueDataSO : public Asset {
 public:
  using Status = LeagueStatus;
  using BotDifficulty = LeagueBotDifficulty;

  struct Config {
    bool m_HasBonusCard = true;
    int m_UnlockTrophyThreshold = 300;  ///< Best medals that open the league.
    // The popups of a league's start and end, loaded when first shown.
    OnDemand<LeagueEndUI> m_LeagueEndUIPrefab;
    OnDemand<LeagueStartUI> m_LeagueStartUIPrefab;
    OnDemand<LeagueInfoUI> m_LeagueInfoUIPrefab;
    OnDemand<LeaguePromotionUI> m_LeaguePromotionUIPrefab;
    float m_BotProgressPerHour = 1.f / 24;  ///< Share of a bot's day gained per growth step.
    int m_OnlineBotUpdateTimeMin = 30;      ///< Seconds added at random before the next online update.
    int m_OnlineBotUpdateTimeMax = 120;
    float m_OnlineBotUpdateProgressMin = 0.01f;
    float m_OnlineBotUpdateProgressMax = 0.03f;

    ENGINE_RECORD(Config);
  };

  // The standings and the local player.
  LeaguePlayer& localPlayer();
  /// All the bots and the local player, most crowns first, equal crowns by name.
  std::vector<std::shared_ptr<LeaguePlayer>>& GetSortedPlayersByCrown();
  /// From 1; 0 for a record that is not in the standings.
  int GetPlayerRank(const LeaguePlayer& player);
  int GetLocalPlayerRank(bool updateLocalPlayerData);
  void UpdateLocalPlayerData(bool isNotify);
  void UpdateSortFlag(bool flag, bool isNotify);
  void NotifyPlayerDataChanged() { onPlayerDataChanged.Raise(); }
  bool sortFlag() const { return sortFlag_; }
  void SetSortFlag(bool flag) { sortFlag_ = flag; }

  // Unlocking, divisions and the week.
  bool IsAbleToUnlock() const;
  bool IsUnlocked();
  void Unlock();
  int GetCurrentDivisionIndex();
  bool IsLeagueOver();
  bool IsAbleToStartNewLeague() const;
  bool IsDivisionOver() const;
  /// Null past the ladder, unless clamped to it.
  const LeagueDivision* GetCurrentDivision(bool isClamped);
  const LeagueDivision& GetFinalDivision() const { return m_Divisions.back(); }
  bool IsReachFinalDivision();
  bool IsLocalPlayerGetPromoted();
  void PromoteToNextDivision();
  void RemainInCurrentDivision(bool resetForCheater);
  void ResetLeague();

  // Bots.
  void RefreshBotOnlineStatus(bool isForced, bool isNotify);
  void UpdateOnlineBotCrowns(bool isNotify);
  void UpdateAllBotCrowns(bool isNotify);
  void UpdateFinalBotCrows(bool isNotify);

  // What the screens have not shown yet, by screen.
  void AddCrownAndRankChangedDataKey(const std::string& key);
  ValueDataChanged<int> GetRankChangedData(const std::string& key) const;
  void SetRankChangedData(const std::string& key, ValueDataChanged<int> data);
  ValueDataChanged<float> GetCrownChangedData(const std::string& key) const;
  void SetCrownChangedData(const std::string& key, ValueDataChanged<float> data);
  void UpdateCrownAndRankChangedData(const ValueDataChanged<float>& crownChangedData);
  void ResetCrownAndRankChangedData();

  const Config& configLeague() const { return m_ConfigLeague; }
  const LeagueLeaderboardConfig& configLeaderboardUI() const { return m_ConfigLeaderboardUI; }
  Ref<LeagueDataStorageSO> dataStorageSO() const { return m_DataStorageSO; }
  Ref<PlayerDatabaseSO> playerDatabaseSO() const { return m_PlayerDatabaseSO; }
  Ref<NationalFlagManagerSO> nationalFlagManagerSO() const { return m_NationalFlagManagerSO; }
  Ref<DayBasedRewardSO> timeLeftUntilDivisionEnds() const { return m_TimeLeftUntilDivisionEnds; }
  Ref<PPrefDatetimeVariable> timeLeftUntilLeagueEnds() const { return m_TimeLeftUntilLeagueEnds; }
  Ref<TimeBasedRewardSO> timeLeftUntilOnlineBotCrownUpdate() const { return m_TimeLeftUntilOnlineBotCrownUpdate; }
  Ref<TimeBasedRewardSO> timeLeftUntilBotOnlineRefresh() const { return m_TimeLeftUntilBotOnlineRefresh; }
  Ref<TimeBasedRewardSO> timeLeftUntilAllBotCrownUpdate() const { return m_TimeLeftUntilAllBotCrownUpdate; }
  Ref<QZGachaPackManagerSO> gachaPackManagerSO() const { return m_GachaPackManagerSO; }
  const std::vector<LeagueDivision>& divisions() const { return m_Divisions; }
  const OrderedMap<BotDifficulty, LeagueBotProfile>& leagueBotProfiles() const { return m_LeagueBotProfiles; }
  OrderedMap<int, LeaguePlayedTimeToReachRank>& LeaguePlayedTimeToReachRankTable() {
    return m_LeaguePlayedTimeToReachRank;
  }
  Ref<PPrefDatetimeVariable> LeagueStartDatetime() const { return m_LeagueStartDatetime; }
  /// The key of the reward that a division of this week pays: paid once, whatever kills the game.
  std::string RewardClaimKey(int divisionIndex) const;
  /// Owes the player the reward of `rank` in division `divisionIndex`, under `key`: it reaches the disk with the next
  /// change of the standings and stays owed until `SettleReward`, so a game stopped in between pays it when it comes
  /// back. A rank that wins nothing owes nothing.
  void OweReward(const std::string& key, int divisionIndex, int rank);
  /// The reward owed and its key; null when none is, or when its claim was paid before the game stopped.
  const RewardGroupInfo* OwedReward(std::string& key);
  /// Forgets what `key` owed once its claim is paid.
  void SettleReward(const std::string& key);
  /// A division whose start reached the saved record, but not the stored clock and crowns, as a game stopped between
  /// the two leaves it, starts there too.
  void FinishInterruptedDivisionStart();

  static DateTime GetCurrentTime();
  static DateTime GetToday();
  static Status GetStatus(int value, int currentValue);
  /// The main screen is up, free of loading, popups and anything under the middle of the screen.
  static bool IsOnMainScreen();
  /// Midnight at the start of the Monday after `day`.
  static DateTime GetDayOfNextWeek(DateTime day);

  ActionList<> onPlayerDataChanged;
  ActionList<> onUnlocked;

 private:
  ENGINE_TYPE(LeagueDataSO, Asset);
  void OnDisable() override;
  /// Replaces the bots, drops the standings and sets the crowns to 0.
  void StartDivision(const LeagueDivision& division, int keepStart, int keepLength);
  void SetCrowns(float crowns);
  /// Saves the record of a division just started over the day that began at `ended`.
  void SaveDivisionChange(DateTime ended);

  Config m_ConfigLeague;
  LeagueLeaderboardConfig m_ConfigLeaderboardUI;
  Ref<LeagueDataStorageSO> m_DataStorageSO;
  Ref<PPrefFloatVariable> m_HighestNumOfTrophiesVar;
  Ref<PlayerDatabaseSO> m_PlayerDatabaseSO;
  Ref<NationalFlagManagerSO> m_NationalFlagManagerSO;
  Ref<DayBasedRewardSO> m_TimeLeftUntilDivisionEnds;
  Ref<PPrefDatetimeVariable> m_TimeLeftUntilLeagueEnds;
  Ref<TimeBasedRewardSO> m_TimeLeftUntilOnlineBotCrownUpdate;
  Ref<TimeBasedRewardSO> m_TimeLeftUntilBotOnlineRefresh;
  Ref<TimeBasedRewardSO> m_TimeLeftUntilAllBotCrownUpdate;
  Ref<QZGachaPackManagerSO> m_GachaPackManagerSO;
  std::vector<LeagueDivision> m_Divisions;
  OrderedMap<BotDifficulty, LeagueBotProfile> m_LeagueBotProfiles;
  OrderedMap<int, LeaguePlayedTimeToReachRank> m_LeaguePlayedTimeToReachRank;
  Ref<PPrefDatetimeVariable> m_LeagueStartDatetime;

  std::shared_ptr<LeaguePlayer> m_LocalPlayer;
  std::vector<std::shared_ptr<LeaguePlayer>> m_SortedPlayers;
  bool hasSortedPlayers = false;
  std::vector<std::string> m_CrownAndRankChangedDataKeys;
  OrderedMap<std::string, ValueDataChanged<int>> m_RankChangedDataDictionary;
  OrderedMap<std::string, ValueDataChanged<float>> m_CrownChangedDataDictionary;
  bool sortFlag_ = false;
};

}  // namespace qz
