#pragma once

#include "game/economy/rewards/pack_reward_so.h"
#include "game/items/reward_group_info.h"
#include "game/progression/win_streak/win_streak_types.h"

namespace qz {

/// One milestone cell of the win streak. Templates are authored; the rows are made of run-time copies, which keep
/// their state under the template's key, so every copy of a cell shares it.
class WinStreakCellSO : public PackRewardSO {
 public:
  virtual void Claimable();
  using PackRewardSO::Claim;
  virtual void Claim();
  virtual void SetGachaIndex(int index);
  virtual void SetSkillName(const std::string& name);
  virtual void ResetClaim();
  virtual void SetScripWinStreak(ScriptWinStreak script) { m_ScriptWinStreak = script; }
  void UpdateRewardGroupInfo();

  bool IsClaimed() const;
  bool IsClaimable() const;
  int GachaIndex() const;
  std::string SkillName() const;
  ScriptWinStreak scriptWinStreak() const { return m_ScriptWinStreak; }
  const RewardGroupInfo& rewardGroupInfo() const { return m_RewardGroupInfo; }
  /// A run-time copy of this template.
  Ref<WinStreakCellSO> Copy() const;

  std::string m_KeyGachaIndex() const { return "GachaIndex-" + m_Key; }
  std::string m_KeySkillName() const { return "SkillName-" + m_Key; }
  std::string m_KeyClaimed() const { return "Claimed-" + m_Key; }
  std::string m_KeyClaimable() const { return "Claimable-" + m_Key; }
  std::string GetReducedKey() const { return "ReducedValue-" + m_Key; }

  bool IsPremium = false;

 private:
  ENGINE_TYPE(WinStreakCellSO, PackRewardSO);

  ScriptWinStreak m_ScriptWinStreak = ScriptWinStreak::Coin;
  RewardGroupInfo m_RewardGroupInfo;
};

}  // namespace qz
