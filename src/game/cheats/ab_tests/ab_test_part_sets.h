#pragma once

#include "game/framework/boot/ab_test_so.h"
#include "game/items/part_types.h"

namespace qz {

class QZChassisSO;
class QZPartSO;

/// One part's values in one group.
struct ABTestPartData {
  ABTestPartData() = default;
  /// The part's present values; it must have an upgradable module.
  explicit ABTestPartData(const Ref<QZPartSO>& part);

  Ref<QZPartSO> partSO;
  int foundInArena = 1;
  int trophyThreshold = 0;
  std::vector<int> attackUpgradeSteps;
  std::vector<int> hpUpgradeSteps;
  std::vector<int> requiredNumOfCardsLevels;

  ENGINE_RECORD(ABTestPartData);
};

struct ABTestPartDataGroup {
  std::vector<ABTestPartData> dataOfParts;

  ENGINE_RECORD(ABTestPartDataGroup);
};

/// Where parts are found, from which medals they drop, how they grow and what their levels cost, by group.
class ABTestPartSO : public GroupBasedABTestSO {
 public:
  void InjectData(int groupIndex) override;

  std::vector<ABTestPartDataGroup> partDataGroups = std::vector<ABTestPartDataGroup>(4);

 private:
  ENGINE_TYPE(ABTestPartSO, GroupBasedABTestSO);
};

/// A boss part's first upgrade step of one stat.
struct StatsModifier {
  Ref<QZPartSO> partSO;
  int upgradeStep = 0;
  QZStatID statID = QZStatID::Attack;

  ENGINE_RECORD(StatsModifier);
};

struct ABTestBossData {
  /// The first modifier's part that is a body, or none.
  Ref<QZChassisSO> bodySO() const;

  std::vector<StatsModifier> statsModifiers;

  ENGINE_RECORD(ABTestBossData);
};

struct ABTestBossDataGroup {
  std::vector<ABTestBossData> bossesData;

  ENGINE_RECORD(ABTestBossDataGroup);
};

/// How strong the bosses' parts start, by group: attack and health only.
class ABTestBossSO : public GroupBasedABTestSO {
 public:
  void InjectData(int groupIndex) override;

  std::vector<ABTestBossDataGroup> groups;

 private:
  ENGINE_TYPE(ABTestBossSO, GroupBasedABTestSO);
};

}  // namespace qz
