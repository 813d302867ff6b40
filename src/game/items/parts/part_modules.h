#pragma once

#include "engine/content/on_demand.h"
#include "game/economy/currency_type.h"
#include "game/economy/resource_location_provider.h"
#include "game/items/modules/presentation_modules.h"
#include "game/items/modules/upgradable_item_module.h"

namespace qz {

/// The cards and coins that each level of a part costs.
struct QZGachaUpgradeRequirementData : GachaUpgradeRequirementData {
  CurrencyType GetCurrencyType() const { return CurrencyType::Standard; }
  int GetRequiredAmountOfCurrencyCount() const { return static_cast<int>(requiredAmountOfCurrencyLevels.size()); }
  float GetRequiredAmountOfCurrency(int level) const { return requiredAmountOfCurrencyLevels.at(IndexOf(level)); }
  void AfterRead() const;

  std::vector<float> requiredAmountOfCurrencyLevels;

  ENGINE_RECORD(QZGachaUpgradeRequirementData, GachaUpgradeRequirementData);
};

/// A part's upgrades: paid with its cards, then with coins.
class QZUpgradableItemModule : public GachaUpgradableItemModule<QZGachaUpgradeRequirementData>,
                               public IResourceLocationProvider {
 public:
  Requirements GetUpgradeRequirementsOfLevel(int level) const override;
  std::string GetItemId() const override;
  ResourceLocation GetLocation() const override { return ResourceLocation::UpgradePart; }

 private:
  ENGINE_TYPE(QZUpgradableItemModule, GachaUpgradableItemModule<QZGachaUpgradeRequirementData>);
};

/// The template that a part is spawned from; its root has a `QZPart`.
class QZPartModelTemplateItemModule : public ModelTemplateItemModule {
 public:
  /// Loaded when first asked for: most parts are never spawned in a run.
  Ref<SceneObject> GetModelTemplateAsSceneObject() const override { return partModelTemplate.Get(); }

 private:
  ENGINE_TYPE(QZPartModelTemplateItemModule, ModelTemplateItemModule);

  OnDemand<SceneObject> partModelTemplate;
};

}  // namespace qz
