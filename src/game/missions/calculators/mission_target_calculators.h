#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection/box.h"
#include "game/economy/currency_type.h"
#include "game/foundation/prelude.h"
#include "game/items/rarity_type.h"

namespace qz {

class BossMapSO;
class BossSO;
class CurrentHighestArenaVariable;
class QZGachaPackManagerSO;
class QZPartManagerSO;
class QZPartSO;
class QZPvPTournamentSO;

/// Says whether a kind of mission can be given now, how large its target is, and for the specific kinds what it is
/// about. One object may serve several kinds and keeps its last pick: `IsHaveValidTarget`, then `CalculateTarget`, then
/// `additionalDatas`, with nothing in between.
class MissionTargetCalculator {
 public:
  virtual ~MissionTargetCalculator() = default;
  /// [part], [boss], [arena] or [part, level]; empty without a condition.
  virtual std::vector<Box> additionalDatas() const { return {}; }
  virtual bool IsHaveValidTarget() { return true; }
  /// Not rounded; the store rounds up.
  virtual float CalculateTarget(float amountFactor, float amountMultiplier) { return amountFactor * amountMultiplier; }
};

/// The shared rarity pick of the part kinds: the highest rarity among the candidates, uniformly within it.
class RarityPartPicker {
 public:
  /// Built once: later parts are never offered, and parts skipped by `skipMaxed` never come back.
  RarityPartPicker(const std::vector<Ref<QZPartManagerSO>>& managers, bool skipMaxed);
  Ref<QZPartSO> Pick(const std::function<bool(const QZPartSO&)>& isCandidate) const;

 private:
  std::vector<Ref<QZPartSO>> _allWeaponPart;
  std::map<std::string, RarityType> _rarityCache;
};

class WeaponMastery_TargetCalculator final : public MissionTargetCalculator {
 public:
  WeaponMastery_TargetCalculator(Ref<QZPartManagerSO> front, Ref<QZPartManagerSO> upper);
  std::vector<Box> additionalDatas() const override { return _additionalDatas; }
  /// Picks the part: none unlocked, and there is no mission of the kind to give.
  bool IsHaveValidTarget() override;
  float CalculateTarget(float amountFactor, float amountMultiplier) override;

 private:
  RarityPartPicker picker_;
  std::vector<Box> _additionalDatas;
};

/// Medals or coins: so many won duels' worth in the highest arena.
class EarnCurrency_ArenaReward_TargetCalculator : public MissionTargetCalculator {
 public:
  float CalculateTarget(float amountFactor, float amountMultiplier) override;

 protected:
  EarnCurrency_ArenaReward_TargetCalculator(Ref<CurrentHighestArenaVariable> highestArena, CurrencyType currency)
      : _highestArena(highestArena), currency_(currency) {}

 private:
  Ref<CurrentHighestArenaVariable> _highestArena;
  CurrencyType currency_;
};

class EarnCurrency_Count_Trophies_TargetCalculator final : public EarnCurrency_ArenaReward_TargetCalculator {
 public:
  explicit EarnCurrency_Count_Trophies_TargetCalculator(Ref<CurrentHighestArenaVariable> highestArena)
      : EarnCurrency_ArenaReward_TargetCalculator(highestArena, CurrencyType::Medal) {}
};

class EarnCurrency_Count_Coins_TargetCalculator final : public EarnCurrency_ArenaReward_TargetCalculator {
 public:
  explicit EarnCurrency_Count_Coins_TargetCalculator(Ref<CurrentHighestArenaVariable> highestArena)
      : EarnCurrency_ArenaReward_TargetCalculator(highestArena, CurrencyType::Standard) {}
};

/// 1.1 to the power of the highest arena's place.
class EarnCurrency_Count_Gems_TargetCalculator final : public MissionTargetCalculator {
 public:
  explicit EarnCurrency_Count_Gems_TargetCalculator(Ref<CurrentHighestArenaVariable> highestArena)
      : _highestArena(highestArena) {}
  float CalculateTarget(float amountFactor, float amountMultiplier) override;

 private:
  Ref<CurrentHighestArenaVariable> _highestArena;
};

/// The factor alone is the streak to reach.
class StreakMastery_Reach_Streak_TargetCalculator final : public MissionTargetCalculator {
 public:
  float CalculateTarget(float amountFactor, float) override { return amountFactor; }
};

/// So many classic packs' worth of cards of the current arena.
class CardCollection_Any_TargetCalculator final : public MissionTargetCalculator {
 public:
  explicit CardCollection_Any_TargetCalculator(Ref<QZGachaPackManagerSO> packs) : _gachaPackManagerSO(packs) {}
  float CalculateTarget(float amountFactor, float amountMultiplier) override;

 private:
  Ref<QZGachaPackManagerSO> _gachaPackManagerSO;
};

/// A locked part of the highest rarity that the current arena's great pack drops.
class CardCollection_Specific_TargetCalculator final : public MissionTargetCalculator {
 public:
  explicit CardCollection_Specific_TargetCalculator(Ref<QZGachaPackManagerSO> packs) : _gachaPackManagerSO(packs) {}
  std::vector<Box> additionalDatas() const override { return _additionalDatas; }
  bool IsHaveValidTarget() override;
  float CalculateTarget(float, float) override { return 1; }

 private:
  Ref<QZGachaPackManagerSO> _gachaPackManagerSO;
  std::vector<Box> _additionalDatas;
};

/// The arena after the highest one reached.
class ArenaUnlocks_Specific_TargetCalculator final : public MissionTargetCalculator {
 public:
  ArenaUnlocks_Specific_TargetCalculator(Ref<CurrentHighestArenaVariable> highestArena,
                                         Ref<QZPvPTournamentSO> tournament)
      : _highestArena(highestArena), _tournament(tournament) {}
  std::vector<Box> additionalDatas() const override { return _additionalDatas; }
  bool IsHaveValidTarget() override;
  float CalculateTarget(float, float) override { return 1; }

 private:
  Ref<CurrentHighestArenaVariable> _highestArena;
  Ref<QZPvPTournamentSO> _tournament;
  std::vector<Box> _additionalDatas;
};

/// Coins or gems: so many rewarded videos' worth of gems.
class SpendCurrency_TargetCalculator final : public MissionTargetCalculator {
 public:
  explicit SpendCurrency_TargetCalculator(float gemsPerRewardedVideo) : gemsPerRewardedVideo_(gemsPerRewardedVideo) {}
  float CalculateTarget(float amountFactor, float amountMultiplier) override {
    return amountFactor * amountMultiplier * gemsPerRewardedVideo_;
  }

 private:
  float gemsPerRewardedVideo_;
};

/// A part to raise by the factor's number of levels, at most to its last.
class CardUpgrades_UptoLevel_Specific_TargetCalculator final : public MissionTargetCalculator {
 public:
  CardUpgrades_UptoLevel_Specific_TargetCalculator(Ref<QZPartManagerSO> front, Ref<QZPartManagerSO> upper,
                                                   Ref<QZPartManagerSO> body);
  std::vector<Box> additionalDatas() const override { return _additionalDatas; }
  bool IsHaveValidTarget() override;
  float CalculateTarget(float amountFactor, float amountMultiplier) override;

 private:
  RarityPartPicker picker_;
  Ref<QZPartSO> _selectedWeapon;
  std::vector<Box> _additionalDatas;
};

/// Bosses left to beat: those of the current chapter not yet beaten and every boss of the chapters after it.
class BossDefeats_Count_TargetCalculator final : public MissionTargetCalculator {
 public:
  bool IsHaveValidTarget() override;
  float CalculateTarget(float amountFactor, float amountMultiplier) override;

 private:
  int _allNextChapterUndefeatedBoss = 0;
  int _currentChapterUndefeatedBoss = 0;
};

/// The next boss to beat: the current chapter's, or else the first boss of a later chapter that has one.
class BossDefeats_Specific_TargetCalculator final : public MissionTargetCalculator {
 public:
  std::vector<Box> additionalDatas() const override { return _additionalDatas; }
  bool IsHaveValidTarget() override;
  float CalculateTarget(float, float) override { return 1; }

 private:
  std::vector<Box> _additionalDatas;
};

/// Boss robots not yet claimed, over every chapter.
class BossClaim_Count_TargetCalculator final : public MissionTargetCalculator {
 public:
  bool IsHaveValidTarget() override;
  float CalculateTarget(float amountFactor, float) override;

 private:
  int _unclaimedBossCount = 0;
};

/// One boss, drawn at random among those whose robot is not yet claimed.
class BossClaim_Specific_TargetCalculator final : public MissionTargetCalculator {
 public:
  std::vector<Box> additionalDatas() const override { return _additionalDatas; }
  bool IsHaveValidTarget() override;
  float CalculateTarget(float, float) override { return 1; }

 private:
  std::vector<Ref<BossSO>> _unclaimedBosses;
  std::vector<Box> _additionalDatas;
};

}  // namespace qz
