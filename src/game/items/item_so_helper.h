#pragma once

#include "game/economy/currency_type.h"
#include "game/items/modules/form_item_module.h"
#include "game/items/rarity_type.h"
#include "game/items/requirement.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace qz {

/// The face that every item shows to the features. Each operation forwards to one module; without that module a query
/// answers a fixed default and a command does nothing, so callers never test for modules themselves.
class ItemSOHelper {
 public:
  // Names and looks. The names fall back to the asset's.
  const std::string& GetItemID() const;
  std::string GetDisplayName() const;
  std::string GetInternalName() const;
  std::string GetAnalyticsName() const;
  Ref<Image> CreateIconImage(Ref<Image> iconImage) const;
  Ref<Sprite> GetThumbnailImage() const;
  RarityType GetRarityType() const;
  Ref<SceneObject> GetModelTemplateAsSceneObject() const;
  template <class T>
  Ref<T> GetModelTemplate() const {
    const Ref<SceneObject> root = GetModelTemplateAsSceneObject();
    return root ? root->Get<T>() : nullptr;
  }

  // Unlocking. An item that cannot be unlocked counts as owned.
  bool IsUnlocked() const;
  bool IsOwned() const { return IsUnlocked(); }
  bool IsMeetUnlockRequirements() const;
  void ResetUnlockToDefault();
  /// Tests the requirements, but pays none of them.
  bool TryUnlockItem(bool isNotify = true, bool isSetNew = true);
  bool TryUnlockIgnoreRequirement(bool isNotify = true, bool isSetNew = true);
  /// The leaves of the unlock tree that apply now; the price and video counts below are read from these.
  Requirements GetUnlockRequirements() const;
  template <class T>
  std::shared_ptr<T> GetUnlockRequirement(const std::function<bool(const T&)>& accepts = {}) const {
    return FindRequirement<T>(GetUnlockRequirements(), accepts);
  }
  bool IsPricedItem() const;
  float GetPrice() const;  ///< -1 without a price.
  CurrencyType GetCurrencyType() const;
  bool IsRVItem() const;
  int GetRequiredRVCount() const;  ///< -1 when no video is asked for.
  int GetRVWatchedCount() const;   ///< Likewise.
  /// Adds to the count.
  void UpdateRVWatched(int rvWatched = 1);
  bool IsProgressionItem() const { return false; }
  bool IsProgressionItemExposed() const { return true; }

  // Upgrading. Levels count from 1; the "current" requirements are those of the next level.
  bool IsUpgradable() const;
  bool IsMaxUpgradeLevel() const;
  bool IsEnoughCardToUpgrade() const;
  int GetDefaultUpgradeLevel() const;
  int GetCurrentUpgradeLevel() const;
  int GetNextUpgradeLevel() const;
  int GetMaxUpgradeLevel() const;
  bool TryUpgrade(bool isNotify = true);
  bool TryUpgradeIgnoreRequirement(bool isNotify = true);
  void ExecuteCurrentUpgradeRequirements();
  void ResetUpgradeLevelToDefault();
  Requirements GetUpgradeRequirementsOfLevel(int upgradeLevel) const;
  Requirements GetCurrentUpgradeRequirements() const;
  Requirements GetCurrentSatisfiedUpgradeRequirements() const;
  Requirements GetCurrentUnsatisfiedUpgradeRequirements() const;
  /// Null when there is none of that class.
  template <class T>
  std::shared_ptr<T> TryGetUpgradeRequirementOfLevel(int upgradeLevel) const {
    return FindRequirement<T>(GetUpgradeRequirementsOfLevel(upgradeLevel));
  }
  template <class T>
  std::shared_ptr<T> TryGetCurrentUpgradeRequirement() const {
    return FindRequirement<T>(GetCurrentUpgradeRequirements());
  }

  int GetNumOfCards() const;
  /// Sets the total.
  void UpdateNumOfCards(int numOfCards, bool isNotify = true);
  bool IsNew() const;
  void SetNewItem(bool isNew);
  /// Of the first reward module.
  void GrantReward();

  bool HasNextForm() const;
  int GetFormCount() const;
  int GetCurrentFormIndex() const;
  template <class T>
  std::shared_ptr<T> GetForm(int formIndex) const {
    return std::dynamic_pointer_cast<T>(FormAt(formIndex));
  }
  template <class T>
  std::shared_ptr<T> GetCurrentForm() const {
    return GetForm<T>(GetCurrentFormIndex());
  }

 private:
  friend class ItemSO;  // The one class that may derive from this.
  ItemSOHelper() = default;

  const ItemSO& item() const;
  std::shared_ptr<BaseForm> FormAt(int formIndex) const;
  bool FlagIfUnlocked(bool unlocked, bool isSetNew);
};

}  // namespace qz
