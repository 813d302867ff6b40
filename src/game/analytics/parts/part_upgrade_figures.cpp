/*
 * Works out, from a part's upgrade module, requirements and cards, the price of its next upgrade
 * and the levels it could reach, without changing the part.
 */
#include "game/analytics/parts/part_upgrade_figures.h"

#include "game/items/modules/upgradable_item_module.h"
#include "game/items/parts/part_modules.h"
#include "game/items/parts/qz_part_so.h"
#include "game/items/requirements.h"

namespace qz {

int NextUpgradeCoins(const Ref<ItemSO>& item) {
  const Ref<QZPartSO> part = item.As<QZPartSO>();
  if (!part) return 0;
  const Ref<UpgradableItemModule> upgradable = part->GetModule<UpgradableItemModule>();
  if (!upgradable) return 0;
  if (!upgradable->isAbleToUpgrade()) return -1;
  const auto price = part->TryGetCurrentUpgradeRequirement<Requirement_Currency>();
  return price ? static_cast<int>(price->requiredAmountOfCurrency) : 0;
}

std::vector<int> LevelsItsCardsReach(const Ref<QZPartSO>& part) {
  const Ref<QZUpgradableItemModule> upgradable = part ? part->GetModule<QZUpgradableItemModule>() : nullptr;
  if (!upgradable || !part->IsEnoughCardToUpgrade()) return {};
  std::vector<int> levels;
  const int highest = std::min(part->CalMaxReachableUpgradeLevel(), upgradable->maxUpgradeLevel());
  // With a default level of 1, a reachable level of 4 and a maximum of 10, the result is 2, 3, 4.
  // Levels already bought are included, so callers must filter out those they have handled.
  for (int level = std::max(0, upgradable->defaultUpgradeLevel() + 1); level <= highest; ++level) {
    levels.push_back(level);
  }
  return levels;
}

}  // namespace qz
