#include "game/items/modules/upgradable_item_module.h"

#include "engine/storage/preferences.h"
#include "game/items/requirements.h"

namespace qz {

ENGINE_DESCRIBE(UpgradableItemModule) {}

int UpgradableItemModule::upgradeLevel() const { return Preferences::GetInt(saveKey(), defaultUpgradeLevel()); }

void UpgradableItemModule::SetUpgradeLevel(int level) { Preferences::SetInt(saveKey(), level); }

bool UpgradableItemModule::TryUpgrade(bool isNotify) {
  if (!isAbleToUpgrade()) return false;
  ExecuteCurrentUpgradeRequirements();
  return TryUpgradeIgnoreRequirement(isNotify);
}

bool UpgradableItemModule::TryUpgradeIgnoreRequirement(bool isNotify) {
  if (isMaxUpgradeLevel()) return false;
  SetUpgradeLevel(upgradeLevel() + 1);
  if (isNotify) onUpgradeLevelChanged.Raise(this);
  return true;
}

void UpgradableItemModule::ExecuteUpgradeRequirementsOfLevel(int level) {
  for (const auto& requirement : GetUpgradeRequirementsOfLevel(level)) requirement->ExecuteRequirement();
}

std::vector<Requirements> UpgradableItemModule::GetAllUpgradeRequirements() const {
  if (maxUpgradeLevel() == std::numeric_limits<int>::max()) return {};
  std::vector<Requirements> steps(maxUpgradeLevel());
  for (int from = std::max(upgradeLevel(), 1); from < maxUpgradeLevel(); ++from) {
    steps[from - 1] = GetUpgradeRequirementsOfLevel(from + 1);
  }
  return steps;
}

ENGINE_DESCRIBE(GachaUpgradeRequirementData) {
  FIELD_AS(requiredNumOfCardsLevels, "m_RequiredNumOfCardsLevels").required = true;
}

std::shared_ptr<Requirement> GachaUpgradeRequirementData::CardsFor(int upgradeLevel, Ref<ItemSO> item) const {
  const auto cards = std::make_shared<Requirement_GachaCard>();
  cards->requiredNumOfCards = GetRequiredNumOfCards(upgradeLevel);
  cards->gachaItemSO = item;
  return cards;
}

ENGINE_DESCRIBE(ManualUpgradableItemModule) { FIELD(m_UpgradeLevel); }

Requirements ManualUpgradableItemModule::GetUpgradeRequirementsOfLevel(int) const {
  return {std::make_shared<Requirement_Empty>()};
}

}  // namespace qz
