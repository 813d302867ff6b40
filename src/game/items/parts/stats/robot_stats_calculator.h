#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class QZChassisSO;
class QZPartSO;

/// The stat formulas. Scores round, so the order of these single-precision operations matters.
struct RobotStatsCalculator {
  static float CalHpMultiplier(int hpStep, float additionValue = 0.f) { return hpStep * 0.1f + additionValue; }
  static float CalHp(float hpMultiplier, float baseHp = 350.f) { return hpMultiplier * baseHp; }
  static float CalAttackMultiplier(int attackStep, float additionValue = 0.f) {
    return attackStep * 0.1f + additionValue;
  }
  static float CalAttack(float attackMultiplier, float baseAttack = 10.f) { return attackMultiplier * baseAttack; }
  static float CalStatsScore(float hp, float attack) { return Round((attack + 5.f) * hp * 0.1f); }
  /// The score of these parts together, at their levels or at the levels that their cards could pay for.
  static float CalCombinationStatsScore(bool isMaxReachableUpgradeLevel, Ref<QZChassisSO> chassisSO,
                                        const std::vector<Ref<QZPartSO>>& partSOs = {});
};

/// A part's health and attack at each level, in tenths of the base values. `levelIndex` is the level less one; beyond
/// a list, its nearest end counts.
struct BaseUpgradePath {
  void Clear() { *this = {{}, {}}; }
  int GetUpgradeStepByLevel(int levelIndex) const;
  int GetAttackStepByLevel(int levelIndex) const;
  float CalHpMultiplierByLevel(int levelIndex) const;
  float CalHpByLevel(int levelIndex) const;
  float CalAttackMultiplierByLevel(int levelIndex) const;
  float CalAttackByLevel(int levelIndex) const;
  float CalStatsScoreByLevel(int levelIndex) const;

  std::vector<int> attackUpgradeSteps;  ///< Empty means 0 throughout.
  std::vector<int> hpUpgradeSteps;

  ENGINE_RECORD(BaseUpgradePath);
};

}  // namespace qz
