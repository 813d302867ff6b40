#pragma once

#include "engine/core/date_time.h"
#include "game/foundation/prelude.h"

namespace engine {
class Sprite;
}

namespace qz {

class HighestAchievedPPrefFloatTracker;
class IAPProductSO;
class PPrefIntVariable;

/// One level of the piggy bank: gems per kill, its pictures, and the product that breaks it.
class PiggyBankLevelSO : public Asset {
 public:
  /// The capacity: the gems that its product pays.
  int SavedGems() const;

  std::string m_Key;
  int PerKill = 1;
  Ref<Sprite> Avatar;
  Ref<Sprite> SmallAvatar;
  Ref<qz::IAPProductSO> IAPProductSO;

 private:
  ENGINE_TYPE(PiggyBankLevelSO, Asset);
};

/// The piggy bank: it fills with gems for the player's kills up to its level's capacity; full, a countdown runs, and
/// the player breaks it by buying the level's product, which pays what it holds and moves it a level up, or, once the
/// countdown is over, gives the gems up. Shown from a medal count.
class PiggyBankManagerSO : public Asset {
 public:
  bool IsDisplayed() const;
  /// Full: the level's capacity is reached.
  bool IsEnoughReward() const;
  bool IsMaxLevel() const;
  bool IsHasTimeFilled() const;
  bool IsShowTheFirstTime() const;
  bool IsOpenFullPiggy() const;

  Ref<PiggyBankLevelSO> GetPiggyBankCurrent() const;
  /// The next level; the top level at the top.
  Ref<PiggyBankLevelSO> GetPiggyBankNextLevel() const;
  Ref<PiggyBankLevelSO> GetPiggyBankLevelSO(int level) const;
  /// The level's number, or -1 when it is none of these.
  int GetLevelPiggyBank(Ref<PiggyBankLevelSO> level) const;
  int LevelCount() const { return static_cast<int>(m_PiggyBankLevelSOs.size()); }
  const OrderedMap<int, Ref<PiggyBankLevelSO>>& Levels() const { return m_PiggyBankLevelSOs; }

  /// Adds the gems of the kills, up to the capacity.
  void PerKill(int killCount);
  void UpgradeLevel();
  void ResetDeault();
  /// Starts this fill's countdown, once.
  void ActiveTime();
  void ActiveShowTheFirstTime();
  void ActiveShowOpenPiggy();
  void DeleteKeyShowOpenPiggy();
  void DeleteKeyTime();

  virtual std::string m_LastRewardTime() const;
  virtual void SetLastRewardTimeText(const std::string& text);
  /// An absent or unreadable time reads as the beginning of time.
  virtual DateTime LastRewardTime() const;
  /// Full, and this fill's countdown has run out.
  virtual bool IsTimeOutReward() const;
  virtual std::string GetRemainingTimeHandle(int timeValueFontSize, int labelFontSize) const;
  virtual std::string GetRemainingTimeout(int timeValueFontSize, int labelFontSize) const;
  virtual void ResetTimeStart();
  virtual void ResetNow();

  Color SliderFullColor() const { return m_SliderFullColor; }
  Color SliderNotFullColor() const { return m_SliderNotFullColor; }
  Color SliderTimeOutColor() const { return m_SliderTimeOutColor; }
  Ref<Sprite> SpriteNotFull() const { return m_SpriteNotFull; }
  Ref<PPrefIntVariable> CurrentGem() const { return m_CurrentGem; }
  Ref<PPrefIntVariable> CurrentLevel() const { return m_CurrentLevel; }
  const std::string& key() const { return m_Key; }
  int TimeEndReward() const { return m_TimeEndReward; }

 private:
  ENGINE_TYPE(PiggyBankManagerSO, Asset);
  std::string Key(std::string_view prefix) const { return std::string(prefix) + m_Key; }
  double RemainingSeconds() const;

  std::string m_Key;
  int m_TimeEndReward = 72000;  ///< Seconds a full bank waits before it can be given up.
  int m_TrophyConditionDisplayed = 250;
  Color m_SliderFullColor;
  Color m_SliderNotFullColor;
  Color m_SliderTimeOutColor;
  Ref<Sprite> m_SpriteNotFull;
  Ref<HighestAchievedPPrefFloatTracker> m_HighestTrophy;
  Ref<PPrefIntVariable> m_CurrentGem;
  Ref<PPrefIntVariable> m_CurrentLevel;
  OrderedMap<int, Ref<PiggyBankLevelSO>> m_PiggyBankLevelSOs;  ///< Numbered from 1.
};

}  // namespace qz
