/*
 * Applies a test group's part values and boss part strengths directly to the part assets.
 * ABTestPartSO replaces a part's whole upgrade lists, while ABTestBossSO changes only the first
 * step of one. Both write to the same upgradePath, so for a part listed in both sets, the boss
 * value survives only if it is injected after the part values.
 */
#include "game/cheats/ab_tests/ab_test_part_sets.h"

#include "game/items/parts/part_modules.h"
#include "game/items/parts/qz_chassis_so.h"

namespace qz {

ENGINE_DESCRIBE(ABTestPartData) {
  FIELD(partSO);
  FIELD(foundInArena);
  FIELD(trophyThreshold);
  FIELD(attackUpgradeSteps);
  FIELD(hpUpgradeSteps);
  FIELD(requiredNumOfCardsLevels);
}
ENGINE_DESCRIBE(ABTestPartDataGroup) { FIELD(dataOfParts); }
ENGINE_DESCRIBE(ABTestPartSO) { FIELD(partDataGroups); }

ABTestPartData::ABTestPartData(const Ref<QZPartSO>& part)
    : partSO(part),
      foundInArena(part->foundInArena),
      trophyThreshold(part->trophyThreshold),
      attackUpgradeSteps(part->upgradePath.attackUpgradeSteps),
      hpUpgradeSteps(part->upgradePath.hpUpgradeSteps) {
  const Ref<QZUpgradableItemModule> module = part->GetModule<QZUpgradableItemModule>();
  // Throwing from the constructor means that no entry exists with its card costs missing.
  if (!module) throw std::invalid_argument(part->GetItemID() + " has no upgrades to read");
  requiredNumOfCardsLevels = module->GetUpgradeRequirementData().requiredNumOfCardsLevels;
}

void ABTestPartSO::InjectData(int groupIndex) {
  for (const ABTestPartData& data : partDataGroups.at(groupIndex).dataOfParts) {
    if (!data.partSO) continue;
    data.partSO->foundInArena = data.foundInArena;
    data.partSO->trophyThreshold = data.trophyThreshold;
    data.partSO->upgradePath.attackUpgradeSteps = data.attackUpgradeSteps;
    data.partSO->upgradePath.hpUpgradeSteps = data.hpUpgradeSteps;
    // A part without the module still gets its arena, trophy threshold and upgrade steps; only the
    // card costs are passed over.
    if (const Ref<QZUpgradableItemModule> module = data.partSO->GetModule<QZUpgradableItemModule>()) {
      module->MutableUpgradeRequirementData().requiredNumOfCardsLevels = data.requiredNumOfCardsLevels;
    }
  }
}

ENGINE_DESCRIBE(StatsModifier) {
  FIELD(partSO);
  FIELD(upgradeStep);
  FIELD(statID);
}
ENGINE_DESCRIBE(ABTestBossData) { FIELD(statsModifiers); }
ENGINE_DESCRIBE(ABTestBossDataGroup) { FIELD(bossesData); }
ENGINE_DESCRIBE(ABTestBossSO) { FIELD(groups); }

// Order matters when several modifiers name bodies: the search ends at the first one.
Ref<QZChassisSO> ABTestBossData::bodySO() const {
  for (const StatsModifier& modifier : statsModifiers) {
    if (modifier.partSO && modifier.partSO->PartType() == QZPartType::Body) return modifier.partSO.As<QZChassisSO>();
  }
  return nullptr;
}

void ABTestBossSO::InjectData(int groupIndex) {
  for (const ABTestBossData& boss : groups.at(groupIndex).bossesData) {
    for (const StatsModifier& modifier : boss.statsModifiers) {
      if (!modifier.partSO) continue;
      // Points at the list that the stat selects, so that the writing below is shared. If two
      // modifiers name the same part and stat, the later one wins.
      std::vector<int>* steps = nullptr;
      if (modifier.statID == QZStatID::Attack) steps = &modifier.partSO->upgradePath.attackUpgradeSteps;
      if (modifier.statID == QZStatID::Health) steps = &modifier.partSO->upgradePath.hpUpgradeSteps;
      if (!steps) continue;  // The other stats have no steps to set.
      // front() on an empty vector is undefined, so a slot is made first. With upgradeStep 8, the
      // steps 5, 3, 3 become 8, 3, 3, and an empty list becomes just 8.
      if (steps->empty()) steps->push_back(0);
      steps->front() = modifier.upgradeStep;
    }
  }
}

}  // namespace qz
