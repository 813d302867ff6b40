/*
 * Keeps an item's level in Preferences and raises it one step at a time. TryUpgrade tests the next
 * level's requirements, gathers their prices into one transaction and leaves saving and notifying
 * to TryUpgradeIgnoreRequirement. A subclass that overrides upgradeLevel and SetUpgradeLevel can
 * keep its level elsewhere, because the other methods go through those two.
 */
#include "game/items/modules/upgradable_item_module.h"

#include "engine/storage/preferences.h"
#include "game/items/requirements.h"

namespace qz {

ENGINE_DESCRIBE(UpgradableItemModule) {}

int UpgradableItemModule::upgradeLevel() const {
  // The upper bound is kept at 1 or more: a card list without entries gives a maximum of 0, which
  // would turn the range upside down.
  return Preferences::GetInt(saveKey(), defaultUpgradeLevel(), 1, std::max(1, maxUpgradeLevel()));
}

void UpgradableItemModule::SetUpgradeLevel(int level) { Preferences::SetInt(saveKey(), level); }

bool UpgradableItemModule::TryUpgrade(bool isNotify) {
  if (!isAbleToUpgrade()) return false;
  // The level is saved in the same commit as its price, so an upgrade is never paid without being made, or twice.
  Wallet::Transaction upgrade(ResourceLocation::UpgradePart, KeyFor(""));
  AddPricesTo(GetCurrentUpgradeRequirements(), upgrade);
  upgrade.Then([self = Ref<UpgradableItemModule>(this), isNotify] { self->TryUpgradeIgnoreRequirement(isNotify); });
  return upgrade.Commit();
}

bool UpgradableItemModule::TryUpgradeIgnoreRequirement(bool isNotify) {
  if (isMaxUpgradeLevel()) return false;
  SetUpgradeLevel(upgradeLevel() + 1);
  if (isNotify) onUpgradeLevelChanged.Raise(this);
  return true;
}

void UpgradableItemModule::ExecuteUpgradeRequirementsOfLevel(int level) {
  Wallet::Transaction payment(ResourceLocation::UpgradePart, KeyFor(""));
  AddPricesTo(GetUpgradeRequirementsOfLevel(level), payment);
  payment.Commit();
}

std::vector<Requirements> UpgradableItemModule::GetAllUpgradeRequirements() const {
  // An unlimited maximum would otherwise ask for a vector of about two billion entries.
  if (maxUpgradeLevel() == std::numeric_limits<int>::max()) return {};
  std::vector<Requirements> steps(maxUpgradeLevel());
  // At level 3 of 5, this fills entries 2 and 3 with the costs of levels 4 and 5. The last entry
  // stays empty, since no step leads on from the top.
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
