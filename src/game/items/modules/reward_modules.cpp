/*
 * Pays out rewards and takes punishments by passing each one to the system that keeps the balance:
 * currency goes to CurrencyManager, cards go through a Wallet::Transaction, boosters into a saved
 * variable, and a drawn pack is announced through GameEventHandler. The calls return nothing, so a
 * caller cannot tell from them whether anything was granted or taken.
 */
#include "game/items/modules/reward_modules.h"

#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/item_so.h"
#include "game/packs/model/gacha_packs_collection.h"
#include "game/packs/packs_events.h"

namespace qz {

ENGINE_DESCRIBE(RewardModule) {}

ENGINE_DESCRIBE(CurrencyRewardModule) {
  FIELD(currencyType);
  FIELD(amount);
}

void CurrencyRewardModule::GrantReward() {
  const auto manager = CurrencyManager::Instance();
  if (!manager) return;
  if (const auto& source = resourceLocationProvider) {
    manager->Acquire(currencyType, amount, source->GetLocation(), source->GetItemId());
  } else {
    manager->AcquireWithoutLogEvent(currencyType, amount);
  }
}

ENGINE_DESCRIBE(GachaItemCardRewardModule) { FIELD(gachaItemSO); }

void GachaItemCardRewardModule::GrantReward() {
  Wallet::Transaction card(ResourceLocation::None, gachaItemSO->GetItemID());
  // Then is chained before Commit, which makes the unlock attempt part of the same transaction as
  // the card. The lambda captures the item rather than this, so it does not depend on the module.
  card.AddCards(gachaItemSO, 1).Then([item = gachaItemSO] { item->TryUnlockItem(); }).Commit();
}

ENGINE_DESCRIBE(PvPBoosterRewardModule) {
  FIELD(boosterType);
  FIELD(boosterSavingSO);
}

void PvPBoosterRewardModule::GrantReward() { boosterSavingSO->SetValue(boosterSavingSO->value() + 1); }

ENGINE_DESCRIBE(RandomGachaPackRewardModule) { REQUIRED(m_GachaPackCollection); }

void RandomGachaPackRewardModule::GrantReward() {
  const Ref<GachaPack> pack = m_GachaPackCollection->GetRandom();
  if (!pack) return LogWarning("The collection {} has no pack to draw", m_GachaPackCollection->name());
  // Must come before the event, which carries only the pack and null for its other two arguments.
  pack->SetResourceLocationProvider(resourceLocationProvider);
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, GachaPackList{pack}, nullptr);
}

ENGINE_DESCRIBE(PunishmentModule) {}

ENGINE_DESCRIBE(CurrencyPunishmentModule) {
  FIELD_AS(amount, "m_Amount");
  FIELD_AS(currencyType, "m_CurrencyType");
}

void CurrencyPunishmentModule::TakePunishment() {
  if (const auto manager = CurrencyManager::Instance()) manager->SpendWithoutLogEvent(currencyType, amount);
}

}  // namespace qz
