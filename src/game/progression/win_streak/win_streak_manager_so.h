#pragma once

#include "engine/core/date_time.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/progression/win_streak/win_streak_types.h"

namespace engine {
class Sprite;
struct Culture;
}  // namespace engine

namespace qz {

class CurrentHighestArenaVariable;
class GachaCard_RandomActiveSkill;
class HighestAchievedPPrefFloatTracker;
class IntVariable;
class QZGachaPackManagerSO;
class QZTrophyRoadSO;
class WinStreakCellSO;

using WinStreakStandConfig = WinStreakRangeConfig;    ///< Coins.
using WinStreakPremiumConfig = WinStreakRangeConfig;  ///< Gems.
using SkillCardConfig = WinStreakRangeConfig;         ///< Skill cards.

/// The highest value that another saved integer has reached, until it is set back by hand.
class HighestAchivedWinStreak : public PPrefIntVariable {
 private:
  ENGINE_TYPE(HighestAchivedWinStreak, PPrefIntVariable);
  void OnEnable() override;
  void OnDisable() override;
  void Follow(const ValueDataChanged<int>& change) { Raise(change.newValue); }
  void Raise(int tracked);

  Ref<PPrefIntVariable> toBeTrackedVariable;
};

/// The win streak: duels won in a row during a period of its own. Each milestone the period's best streak reaches
/// can be claimed, in a free row and in a premium row for a video; what each cell pays follows a script drawn when the
/// period starts, growing along the track. When the time is up the rest is claimed and a new period begins.
class WinStreakManagerSO : public Asset {
 public:
  bool ConditionDisplayedWinStreak() const;
  /// Fresh run-time copies of one row, filled for the period.
  virtual std::vector<Ref<WinStreakCellSO>> GetQueue(bool isPremium);
  /// `drawScript` false leaves the script as it is, for a reset of a player who does not see the feature yet.
  void ResetData(bool drawScript = true);
  void AddQueue();
  void ApplyReducedAndRewards(Ref<WinStreakCellSO> cell, ScriptWinStreak script, int index);
  /// Draws again what the cells not yet reached pay, for the arena just opened.
  void LoadRewardFollowingArena(const std::vector<Ref<WinStreakCellSO>>& cells);

  std::string m_LastRewardTime() const;
  /// The period's start; an absent or unreadable time is the beginning of time.
  DateTime LastRewardTime() const;
  void SetLastRewardTime(DateTime time);
  /// The period's time is up.
  virtual bool IsResetReward() const;
  virtual std::string GetRemainingTimeHandle(int timeValueFontSize, int labelFontSize) const;
  virtual void ResetReward();
  virtual void ResetNow();

  const std::vector<Ref<WinStreakCellSO>>& WinStreakCellSOs() const { return m_WinStreakCellSOs; }
  const std::vector<Ref<WinStreakCellSO>>& WinStreakCellSOPremiums() const { return m_WinStreakCellSOPremiums; }
  Ref<PPrefBoolVariable> PprefTheFirstTime() const { return m_PprefTheFirstTime; }
  Ref<PPrefIntVariable> CurrentStreak() const { return m_WinStreakPPref; }
  Ref<HighestAchivedWinStreak> HighestStreak() const { return m_HighestAchivedWinStreakPPref; }
  int m_IdScript() const;
  std::string GetScriptIDKey() const { return "ScriptID-" + m_Key; }
  std::string GetRewardKey(const WinStreakCellSO& cell) const;
  int GetRewardValue(const std::string& key) const;
  std::string GetTheFirstTimeActiveSkill() const { return "TheFirstTimeActiveSkill-" + m_Key; }
  std::string GetTheFirstTime() const { return "TheFirstTime-" + m_Key; }
  int GetReducedValue(const WinStreakCellSO& cell) const;
  const std::string& key() const { return m_Key; }
  int TimeResetReward() const { return m_TimeResetReward; }

 private:
  ENGINE_TYPE(WinStreakManagerSO, Asset);
  int ArenaIndex() const;
  const WinStreakRangeConfig* ConfigOf(const std::vector<WinStreakRangeConfig>& list) const;

  std::string m_Key;
  int m_TimeResetReward = 72000;  ///< Seconds of a period.
  int m_TrophyDisplayed = 150;
  OrderedMap<int, ScriptStreak> m_ScriptStreaks;
  OrderedMap<ScriptWinStreak, Ref<Sprite>> m_Avatars;
  std::vector<WinStreakStandConfig> m_WinStreakStandArena;
  std::vector<WinStreakPremiumConfig> m_WinStreakPremiumArena;
  std::vector<SkillCardConfig> m_SkillCardArena;
  Ref<QZGachaPackManagerSO> m_QZGachaPackManagerSO;
  Ref<HighestAchivedWinStreak> m_HighestAchivedWinStreakPPref;
  Ref<PPrefIntVariable> m_WinStreakPPref;
  Ref<CurrentHighestArenaVariable> m_CurrentHighestArenaVariable;
  Ref<QZTrophyRoadSO> m_QZTrophyRoadSO;
  Ref<HighestAchievedPPrefFloatTracker> m_HighestTrophy;
  Ref<PPrefBoolVariable> m_PprefTheFirstTime;
  Ref<GachaCard_RandomActiveSkill> m_GachaCardRandomActiveSkill;
  Ref<IntVariable> m_RequiredTrophiesToUnlockActiveSkill;
  std::vector<Ref<WinStreakCellSO>> m_WinStreakCellSOs;
  std::vector<Ref<WinStreakCellSO>> m_WinStreakCellSOPremiums;

  // The remaining time as last written out.
  mutable int64_t shownSeconds_ = -1;
  mutable std::pair<int, int> shownSizes_;
  mutable const Culture* shownCulture_ = nullptr;
  mutable std::string shownTime_;
};

}  // namespace qz
