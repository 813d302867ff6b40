/*
 * Puts what happens to a family of items on the event bus and carries out its uses and purchases.
 * Enabling subscribes to the modules of the items listed at that moment, and disabling removes
 * those subscriptions; module callbacks then become events whose first parameter is the manager.
 * GachaItemManagerBase adds cards, levels and new flags on top of the unlocks. Use and Select
 * announce directly, while the unlock methods only ask the item, whose module's callback leads to
 * OnItemUnlocked.
 */
#include "game/items/item_manager_so.h"

#include "engine/core/math/random.h"
#include "engine/text/locale/localization.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/items_events.h"
#include "game/items/modules/card_item_module.h"
#include "game/items/modules/new_item_module.h"
#include "game/items/modules/unlockable_item_module.h"
#include "game/items/modules/upgradable_item_module.h"
#include "game/items/requirements.h"

namespace qz {

ENGINE_DESCRIBE(ItemManagerSO) {
  FIELD_AS(itemUsedEventCode, "m_ItemUsedEventCode");
  FIELD_AS(itemSelectedEventCode, "m_ItemSelectedEventCode");
  FIELD_AS(itemUnlockedEventCode, "m_ItemUnlockedEventCode");
  FIELD(m_DisplayNameTerm);
  FIELD_AS(analyticsName, "m_AnalyticsName");
  FIELD_AS(adsLocation, "m_AdsLocation");
  FIELD_AS(resourceLocation, "m_ResourceLocation");
  FIELD(m_CurrentItemInUse);
}

void ItemManagerSO::OnEnable() {
  for (const Ref<ItemSO>& item : items()) {
    if (const auto module = item->GetModule<UnlockableItemModule>()) {
      module->onItemUnlocked.Add(this, &ItemManagerSO::OnItemUnlocked);
    }
  }
}

void ItemManagerSO::OnDisable() {
  for (const Ref<ItemSO>& item : items()) {
    if (const auto module = item->GetModule<UnlockableItemModule>()) module->onItemUnlocked.RemoveAll(this);
  }
}

void ItemManagerSO::RaiseIfSet(const EventCode& code, const EventParams& params) {
  if (code.eventCode()) GameEventHandler::Invoke(code.eventCode(), params);
}

void ItemManagerSO::OnItemUnlocked(Ref<UnlockableItemModule> module) {
  const auto params = EventParams::Of(this, module->itemSO());
  GameEventHandler::Invoke(ItemManagementEventCode::OnItemUnlocked, params);
  RaiseIfSet(itemUnlockedEventCode, params);
}

std::string ItemManagerSO::displayName() const { return Localization::Translate(m_DisplayNameTerm); }

Ref<ItemSO> ItemManagerSO::GetRandomItem() { return items().empty() ? nullptr : Random().Pick(items()); }

bool ItemManagerSO::IsAffordable(Ref<ItemSO> item) const {
  const auto manager = CurrencyManager::Instance();
  // IsPricedItem comes before GetPrice, which answers -1 without a price and must not be taken for
  // an amount.
  return manager && item->IsPricedItem() && manager->IsAffordable(item->GetCurrencyType(), item->GetPrice());
}

void ItemManagerSO::Use(Ref<ItemSO> item) {
  if (!item->IsUnlocked()) return;
  // The value is set before the events go out, so a listener that reads currentItemInUse meets the
  // new item.
  m_CurrentItemInUse->SetValue(item);
  const auto params = EventParams::Of(this, item);
  GameEventHandler::Invoke(ItemManagementEventCode::OnItemUsed, params);
  RaiseIfSet(itemUsedEventCode, params);
}

// Only announces the choice: the item in use stays what it was, and a locked item can be selected
// too.
void ItemManagerSO::Select(Ref<ItemSO> currentSelectedItem, Ref<ItemSO> previousSelectedItem) {
  const auto params = EventParams::Of(this, currentSelectedItem, previousSelectedItem);
  GameEventHandler::Invoke(ItemManagementEventCode::OnItemSelected, params);
  RaiseIfSet(itemSelectedEventCode, params);
}

bool ItemManagerSO::TryUnlock(Ref<ItemSO> item, bool isNotify) { return item->TryUnlockItem(isNotify); }

bool ItemManagerSO::TryUnlockByCurrency(Ref<ItemSO> item) {
  if (!IsAffordable(item) || item->IsUnlocked() || !item->IsMeetUnlockRequirements()) return false;
  // Paid first; the unlocked flag is saved in the same commit as the price.
  Wallet::Transaction unlock(resourceLocation, item->GetAnalyticsName());
  if (const auto price = item->GetUnlockRequirement<Requirement_Currency>()) {
    price->resourceLocationProvider.emplace(resourceLocation, item->GetAnalyticsName());
    price->AddPriceTo(unlock);
  }
  // The requirements were tested above and are not tested again here: with a balance of 100 and a
  // price of 100, nothing is left after the payment to pass the test a second time.
  unlock.Then([item] { item->TryUnlockIgnoreRequirement(); });
  return unlock.Commit();
}

bool ItemManagerSO::TryUnlockByRewardedAd(Ref<ItemSO> item) {
  // Without this test an item that asks for no video would compare -1 with -1 below and go on to
  // TryUnlock.
  if (!item->IsRVItem()) return false;
  item->UpdateRVWatched(1);
  // With 3 videos required, the step from 1 to 2 answers false, and the step from 2 to 3 calls
  // TryUnlock, which still tests the requirements.
  return item->GetRVWatchedCount() == item->GetRequiredRVCount() && TryUnlock(item);
}

ENGINE_DESCRIBE(GachaItemManagerBase) {
  FIELD_AS(itemCardChangedEventCode, "m_ItemCardChangedEventCode");
  FIELD_AS(itemUpgradedEventCode, "m_ItemUpgradedEventCode");
  FIELD_AS(itemNewStateChangedEventCode, "m_ItemNewStateChangedEventCode");
}

void GachaItemManagerBase::OnEnable() {
  Base::OnEnable();
  for (const Ref<ItemSO>& item : items()) {
    if (const auto cards = item->GetModule<CardItemModule>()) {
      cards->onNumOfCardsChanged.Add(this, &GachaItemManagerBase::OnItemCardChanged);
    }
    if (const auto levels = item->GetModule<UpgradableItemModule>()) {
      levels->onUpgradeLevelChanged.Add(this, [this, item] {
        // The level is read when the callback runs, so the event carries the level of that moment,
        // not that of the subscription.
        RaiseIfSet(itemUpgradedEventCode, EventParams::Of(this, item, item->GetCurrentUpgradeLevel()));
      });
    }
    if (const auto flag = item->GetModule<NewItemModule>()) {
      flag->onNewStateChanged.Add(
          this, [this, item] { RaiseIfSet(itemNewStateChangedEventCode, EventParams::Of(this, item, item->IsNew())); });
    }
  }
}

void GachaItemManagerBase::OnDisable() {
  Base::OnDisable();
  for (const Ref<ItemSO>& item : items()) {
    if (const auto cards = item->GetModule<CardItemModule>()) cards->onNumOfCardsChanged.RemoveAll(this);
    if (const auto levels = item->GetModule<UpgradableItemModule>()) levels->onUpgradeLevelChanged.RemoveAll(this);
    if (const auto flag = item->GetModule<NewItemModule>()) flag->onNewStateChanged.RemoveAll(this);
  }
}

void GachaItemManagerBase::OnItemCardChanged(Ref<CardItemModule> module, int change) {
  RaiseIfSet(itemCardChangedEventCode, EventParams::Of(this, module->itemSO(), module->numOfCards(), change));
}

}  // namespace qz
