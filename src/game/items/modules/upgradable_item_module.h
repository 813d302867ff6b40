#pragma once

#include <limits>

#include "game/items/item_module.h"
#include "game/items/requirement.h"

namespace qz {

/// The item's saved level, counting from 1. The "current" requirements are those of the next level.
class UpgradableItemModule : public ItemModule {
 public:
  virtual int upgradeLevel() const;
  /// Checks nothing and raises nothing.
  virtual void SetUpgradeLevel(int level);
  virtual int maxUpgradeLevel() const { return std::numeric_limits<int>::max(); }
  virtual int defaultUpgradeLevel() const { return 1; }
  int nextUpgradeLevel() const { return isMaxUpgradeLevel() ? maxUpgradeLevel() : upgradeLevel() + 1; }
  bool isMaxUpgradeLevel() const { return upgradeLevel() >= maxUpgradeLevel(); }
  bool isAbleToUpgrade() const { return !isMaxUpgradeLevel() && IsMeetCurrentRequirements(); }
  std::string saveKey() const { return KeyFor("UpgradableItemModule_"); }

  /// Checks everything before it spends anything.
  bool TryUpgrade(bool isNotify);
  bool TryUpgradeIgnoreRequirement(bool isNotify);
  void ResetUpgradeLevelToDefault() { SetUpgradeLevel(defaultUpgradeLevel()); }

  /// What it takes to reach that level.
  virtual Requirements GetUpgradeRequirementsOfLevel(int level) const = 0;
  Requirements GetCurrentUpgradeRequirements() const { return GetUpgradeRequirementsOfLevel(levelAfter()); }
  bool IsMeetRequirementsOfLevel(int level) const { return AreAllMet(GetUpgradeRequirementsOfLevel(level)); }
  bool IsMeetCurrentRequirements() const { return IsMeetRequirementsOfLevel(levelAfter()); }
  void ExecuteUpgradeRequirementsOfLevel(int level);
  void ExecuteCurrentUpgradeRequirements() { ExecuteUpgradeRequirementsOfLevel(levelAfter()); }
  /// Entry i holds the step from level i + 1; steps already taken are empty. Nothing without a maximum level.
  std::vector<Requirements> GetAllUpgradeRequirements() const;

  Event<Ref<UpgradableItemModule>> onUpgradeLevelChanged;

 private:
  ENGINE_TYPE(UpgradableItemModule, ItemModule);
  /// The level above the current one, also past the top.
  int levelAfter() const {
    return upgradeLevel() < std::numeric_limits<int>::max() ? upgradeLevel() + 1 : upgradeLevel();
  }
};

/// The cards that each level costs. The first entry, for the starting level, is never paid.
struct GachaUpgradeRequirementData {
  int RequiredNumOfCardsCount() const { return static_cast<int>(requiredNumOfCardsLevels.size()); }
  int GetRequiredNumOfCards(int upgradeLevel) const { return requiredNumOfCardsLevels.at(IndexOf(upgradeLevel)); }
  /// Levels beyond the list repeat its last entry.
  int IndexOf(int upgradeLevel) const { return Clamp(upgradeLevel, 1, RequiredNumOfCardsCount()) - 1; }
  std::shared_ptr<Requirement> CardsFor(int upgradeLevel, Ref<ItemSO> item) const;

  std::vector<int> requiredNumOfCardsLevels;

  ENGINE_RECORD(GachaUpgradeRequirementData);
};

/// Upgrades paid with the item's own cards. There are as many levels as `T` has entries.
template <std::derived_from<GachaUpgradeRequirementData> T>
class GachaUpgradableItemModule : public UpgradableItemModule {
 public:
  const T& GetUpgradeRequirementData() const { return m_UpgradeRequirementData; }
  /// For the tools that set a test group's values.
  T& MutableUpgradeRequirementData() { return m_UpgradeRequirementData; }
  int maxUpgradeLevel() const override { return m_UpgradeRequirementData.RequiredNumOfCardsCount(); }
  Requirements GetUpgradeRequirementsOfLevel(int level) const override {
    return {m_UpgradeRequirementData.CardsFor(level, itemSO())};
  }

 private:
  ENGINE_GENERIC_TYPE(GachaUpgradableItemModule, UpgradableItemModule) { FIELD(m_UpgradeRequirementData); }

  T m_UpgradeRequirementData;
};

/// A level that is simply given and never stored: for the parts of computer opponents.
class ManualUpgradableItemModule : public UpgradableItemModule {
 public:
  explicit ManualUpgradableItemModule(int upgradeLevel = 1) : m_UpgradeLevel(upgradeLevel) {}

  int upgradeLevel() const override { return m_UpgradeLevel; }
  void SetUpgradeLevel(int level) override { m_UpgradeLevel = level; }
  Requirements GetUpgradeRequirementsOfLevel(int level) const override;

 private:
  ENGINE_TYPE(ManualUpgradableItemModule, UpgradableItemModule);

  int m_UpgradeLevel;
};

}  // namespace qz
