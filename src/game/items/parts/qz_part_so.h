#pragma once

#include "game/items/item_so.h"
#include "game/items/parts/stats/part_stats.h"
#include "game/items/parts/stats/robot_stats_calculator.h"

namespace qz {

class QZPartManagerSO;

/// The stats of a part that its level does not change.
struct QZStats {
  float power = 0;
  float resistance = 0;
  float turning = 0;
  float damagePerHitRatio = 0;  ///< The share of a weapon's attack that one hit deals.

  ENGINE_RECORD(QZStats);
};

/// A piece that robots are built from. Its level, cards, name, rarity and model are in its modules.
class QZPartSO : public GachaItemSO, public IPartStats {
 public:
  /// Its manager's kind, or else its own.
  QZPartType PartType() const;
  void SetPartType(QZPartType type) { partType = type; }

  QZStat<float> GetHealth() const override { return {QZStatID::Health, CalCurrentHp()}; }
  QZStat<float> GetAttack() const override { return {QZStatID::Attack, CalCurrentAttack()}; }
  QZStat<float> GetPower() const override { return {QZStatID::Power, stats.power}; }
  QZStat<float> GetResistance() const override { return {QZStatID::Resistance, stats.resistance}; }
  QZStat<float> GetTurning() const override { return {QZStatID::Turning, stats.turning}; }
  /// 0 for `StatsScore`.
  float GetStat(QZStatID id) const;

  // Levels count from 1.
  float CalHpByLevel(int level) const { return upgradePath.CalHpByLevel(level - 1); }
  float CalHpMultiplierByLevel(int level) const { return upgradePath.CalHpMultiplierByLevel(level - 1); }
  float CalAttackByLevel(int level) const { return upgradePath.CalAttackByLevel(level - 1); }
  float CalAttackMultiplierByLevel(int level) const { return upgradePath.CalAttackMultiplierByLevel(level - 1); }
  float CalStatsScoreByLevel(int level) const { return upgradePath.CalStatsScoreByLevel(level - 1); }
  float CalCurrentHp() const { return CalHpByLevel(GetCurrentUpgradeLevel()); }
  float CalCurrentHpMultiplier() const { return CalHpMultiplierByLevel(GetCurrentUpgradeLevel()); }
  float CalCurrentAttack() const { return CalAttackByLevel(GetCurrentUpgradeLevel()); }
  float CalCurrentAttackMultiplier() const { return CalAttackMultiplierByLevel(GetCurrentUpgradeLevel()); }
  float CalCurrentStatsScore() const { return CalStatsScoreByLevel(GetCurrentUpgradeLevel()); }

  /// The level that the owned cards could pay for, coins aside.
  int CalMaxReachableUpgradeLevel() const;
  int CalcTotalCoinsToMaxReachableUpgradeLevel() const;
  /// Whether packs may drop it now: never a boss part, and only once the player's best medal count has reached its
  /// threshold.
  bool IsAvailable() const;

  bool isBossPart = false;  ///< Never drops from packs.
  int trophyThreshold = 0;  ///< The best medal count from which packs may drop it.
  Ref<QZPartManagerSO> partManagerSO;
  QZStats stats;
  BaseUpgradePath upgradePath;
  bool isTransformBot = false;
  int transformBotID = 0;
  bool IsEquipped = false;  ///< Kept by `GearSaver`; not saved.

 private:
  ENGINE_TYPE(QZPartSO, GachaItemSO);

  QZPartType partType = QZPartType::Body;
};

}  // namespace qz
