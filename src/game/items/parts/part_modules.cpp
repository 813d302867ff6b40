/*
 * Prices each level of a part in cards and coins. The base class supplies the card requirement,
 * and this module adds the coins with itself as their source, so the spending carries the part's
 * display name.
 */
#include "game/items/parts/part_modules.h"

#include "game/items/item_so.h"
#include "game/items/requirements.h"

namespace qz {

ENGINE_DESCRIBE(QZGachaUpgradeRequirementData) {
  FIELD_AS(requiredAmountOfCurrencyLevels, "m_RequiredAmountOfCurrencyLevels");
}

void QZGachaUpgradeRequirementData::AfterRead() const {
  // The coin lookup clamps its index to the length of the card list, so a shorter coin list would
  // make at() throw at the upper levels. Extra coin entries are simply never reached.
  if (GetRequiredAmountOfCurrencyCount() < RequiredNumOfCardsCount()) {
    throw std::runtime_error("every level needs an amount of coins");
  }
}

ENGINE_DESCRIBE(QZUpgradableItemModule) {}

Requirements QZUpgradableItemModule::GetUpgradeRequirementsOfLevel(int level) const {
  const auto coins = std::make_shared<Requirement_Currency>();
  coins->requiredAmountOfCurrency = GetUpgradeRequirementData().GetRequiredAmountOfCurrency(level);
  coins->currencyType = GetUpgradeRequirementData().GetCurrencyType();
  coins->resourceLocationProvider.emplace(*this);
  Requirements requirements = Base::GetUpgradeRequirementsOfLevel(level);
  requirements.push_back(coins);
  return requirements;
}

std::string QZUpgradableItemModule::GetItemId() const {
  const auto name = itemSO()->GetModule<NameItemModule>();
  return name ? name->displayName() : "";
}

ENGINE_DESCRIBE(QZPartModelTemplateItemModule) {
  REQUIRED(partModelTemplate);
  SHORT_FORM(partModelTemplate);
}

}  // namespace qz
