#pragma once

#include "game/economy/resource_location.h"
#include "game/foundation/events/event_code.h"
#include "game/foundation/events/event_params.h"
#include "game/items/item_variables.h"
#include "game/shop/ads_types.h"

namespace qz {

class CardItemModule;
class UnlockableItemModule;

/// Lists one family of items and keeps which is in use. Uses, selections and unlocks go to the bus twice: under
/// `ItemManagementEventCode`, then under the family's own code if it has one.
class ItemManagerSO : public ItemListSO {
 public:
  std::string displayName() const;
  Ref<ItemSO> currentItemInUse() const { return m_CurrentItemInUse ? m_CurrentItemInUse->value() : nullptr; }
  Ref<PPrefItemSOVariable> currentItemInUseVariable() const { return m_CurrentItemInUse; }
  const std::vector<Ref<ItemSO>>& items() { return value(); }
  int itemCount() { return count(); }
  template <class T>
  std::vector<Ref<T>> GetItems() {
    return ItemsAs<T>(items());
  }
  template <class T>
  Ref<T> GetCurrentItemInUsed() const {
    return currentItemInUse().As<T>();
  }
  /// Empty for a family without items.
  Ref<ItemSO> GetRandomItem();

  bool IsAffordable(Ref<ItemSO> item) const;
  /// Does nothing for a locked item.
  virtual void Use(Ref<ItemSO> item);
  virtual void Select(Ref<ItemSO> currentSelectedItem, Ref<ItemSO> previousSelectedItem = nullptr);
  bool TryUnlock(Ref<ItemSO> item, bool isNotify = true);
  /// Unlocks, then pays.
  bool TryUnlockByCurrency(Ref<ItemSO> item);
  /// Counts one watched video, and unlocks with the last.
  bool TryUnlockByRewardedAd(Ref<ItemSO> item);

  EventCode itemUsedEventCode;
  EventCode itemSelectedEventCode;
  EventCode itemUnlockedEventCode;
  std::string analyticsName;
  AdsLocation adsLocation{};
  ResourceLocation resourceLocation = ResourceLocation::None;  ///< Where purchases are reported.

 protected:
  /// Items added to the list later are not listened to.
  void OnEnable() override;
  void OnDisable() override;
  static void RaiseIfSet(const EventCode& code, const EventParams& params);

 private:
  ENGINE_TYPE(ItemManagerSO, ItemListSO);
  void OnItemUnlocked(Ref<UnlockableItemModule> module);

  std::string m_DisplayNameTerm;
  Ref<PPrefItemSOVariable> m_CurrentItemInUse;
};

/// A manager whose items are all of class `T`.
template <class T, class Manager = ItemManagerSO>
class TypedItemManagerSO : public Manager {
 public:
  Ref<T> currentGenericItemInUse() const { return this->template GetCurrentItemInUsed<T>(); }
  std::vector<Ref<T>> genericItems() { return this->template GetItems<T>(); }

 private:
  ENGINE_GENERIC_TYPE(TypedItemManagerSO, Manager) {}
};

/// A manager of items that packs drop. It also puts their cards, levels and new flags on the bus.
class GachaItemManagerBase : public ItemManagerSO {
 public:
  EventCode itemCardChangedEventCode;      ///< [manager, item, cards, change]
  EventCode itemUpgradedEventCode;         ///< [manager, item, level]
  EventCode itemNewStateChangedEventCode;  ///< [manager, item, is new]

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnItemCardChanged(Ref<CardItemModule> module, int change);

 private:
  ENGINE_TYPE(GachaItemManagerBase, ItemManagerSO);
};

template <class T>
using GachaItemManagerSO = TypedItemManagerSO<T, GachaItemManagerBase>;

}  // namespace qz
