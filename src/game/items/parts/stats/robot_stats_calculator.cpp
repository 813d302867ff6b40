/*
 * Turns upgrade levels into health, attack and a score. A level index picks a step from a list,
 * the step becomes a multiplier, and the multiplier scales a base value. A group of parts is
 * summed first and scored once.
 */
#include "game/items/parts/stats/robot_stats_calculator.h"

#include "game/items/parts/qz_chassis_so.h"

namespace qz {

namespace {

int StepAt(const std::vector<int>& steps, int levelIndex) {
  // With steps 10, 12 and 15, index -1 gives 10 and index 7 gives 15. An empty list has no end to
  // clamp to, so it is split off.
  return steps.empty() ? 0 : steps[Clamp(levelIndex, 0, static_cast<int>(steps.size()) - 1)];
}

}  // namespace

float RobotStatsCalculator::CalCombinationStatsScore(bool isMaxReachableUpgradeLevel, Ref<QZChassisSO> chassisSO,
                                                     const std::vector<Ref<QZPartSO>>& partSOs) {
  float hp = 0, attack = 0;
  const auto add = [&](const QZPartSO& part) {
    // Levels here count from 1; the part takes off one before it reads its lists.
    const int level = isMaxReachableUpgradeLevel ? part.CalMaxReachableUpgradeLevel() : part.GetCurrentUpgradeLevel();
    hp += part.CalHpByLevel(level);
    attack += part.CalAttackByLevel(level);
  };
  // The chassis and each listed part must be non-null, since they are dereferenced.
  add(*chassisSO);
  for (const Ref<QZPartSO>& part : partSOs) add(*part);
  return CalStatsScore(hp, attack);
}

ENGINE_DESCRIBE(BaseUpgradePath) {
  FIELD(attackUpgradeSteps);
  FIELD(hpUpgradeSteps);
}

int BaseUpgradePath::GetUpgradeStepByLevel(int levelIndex) const { return StepAt(hpUpgradeSteps, levelIndex); }

int BaseUpgradePath::GetAttackStepByLevel(int levelIndex) const { return StepAt(attackUpgradeSteps, levelIndex); }

float BaseUpgradePath::CalHpMultiplierByLevel(int levelIndex) const {
  return RobotStatsCalculator::CalHpMultiplier(GetUpgradeStepByLevel(levelIndex));
}

float BaseUpgradePath::CalHpByLevel(int levelIndex) const {
  return RobotStatsCalculator::CalHp(CalHpMultiplierByLevel(levelIndex));
}

float BaseUpgradePath::CalAttackMultiplierByLevel(int levelIndex) const {
  return RobotStatsCalculator::CalAttackMultiplier(GetAttackStepByLevel(levelIndex));
}

float BaseUpgradePath::CalAttackByLevel(int levelIndex) const {
  return RobotStatsCalculator::CalAttack(CalAttackMultiplierByLevel(levelIndex));
}

// Health step 12 gives 1.2 * 350 = 420, attack step 15 gives 1.5 * 10 = 15, and the score is (15 +
// 5) * 420 * 0.1 = 840.
float BaseUpgradePath::CalStatsScoreByLevel(int levelIndex) const {
  return RobotStatsCalculator::CalStatsScore(CalHpByLevel(levelIndex), CalAttackByLevel(levelIndex));
}

}  // namespace qz
