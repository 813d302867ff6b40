#pragma once

#include "game/boosters/booster_type.h"
#include "game/economy/currency_type.h"
#include "game/economy/resource_location_provider.h"
#include "game/items/item_module.h"

namespace qz {

class GachaItemSO;
class GachaPacksCollection;
class PPrefIntVariable;

/// Something granted with one call.
class IReward {
 public:
  virtual ~IReward() = default;
  virtual void GrantReward() = 0;
};

/// Something taken with one call.
class IPunishment {
 public:
  virtual ~IPunishment() = default;
  virtual void TakePunishment() = 0;
};

/// The reward that an item stands for. Other assets, such as arenas, hold plain lists of these.
class RewardModule : public ItemModule, public IReward {
 public:
  void GrantReward() override {}

 private:
  ENGINE_TYPE(RewardModule, ItemModule);
};

/// An amount of a currency.
class CurrencyRewardModule : public RewardModule {
 public:
  void GrantReward() override;

  CurrencyType currencyType = CurrencyType::Standard;
  int amount = 0;
  /// Without one, the grant raises no economy event.
  std::optional<ResourceLocationProvider> resourceLocationProvider;

 private:
  ENGINE_TYPE(CurrencyRewardModule, RewardModule);
};

/// One card of an item, which also unlocks it if that is enough.
class GachaItemCardRewardModule : public RewardModule {
 public:
  void GrantReward() override;

  Ref<GachaItemSO> gachaItemSO;

 private:
  ENGINE_TYPE(GachaItemCardRewardModule, RewardModule);
};

/// One more of a saved booster.
class PvPBoosterRewardModule : public RewardModule {
 public:
  void GrantReward() override;

  PvPBoosterType boosterType = PvPBoosterType::Atk;
  Ref<PPrefIntVariable> boosterSavingSO;

 private:
  ENGINE_TYPE(PvPBoosterRewardModule, RewardModule);
};

/// A pack drawn from a collection, and opened at once.
class RandomGachaPackRewardModule : public RewardModule {
 public:
  Ref<GachaPacksCollection> gachaPackCollection() const { return m_GachaPackCollection; }
  void GrantReward() override;

  /// Handed on to the drawn pack, and through it to its cards.
  std::optional<ResourceLocationProvider> resourceLocationProvider;

 private:
  ENGINE_TYPE(RandomGachaPackRewardModule, RewardModule);

  Ref<GachaPacksCollection> m_GachaPackCollection;
};

/// What a defeat costs.
class PunishmentModule : public ItemModule, public IPunishment {
  ENGINE_TYPE(PunishmentModule, ItemModule);
};

/// An amount of a currency; nothing is taken when the balance is short.
class CurrencyPunishmentModule : public PunishmentModule {
 public:
  void TakePunishment() override;

  float amount = 0;
  CurrencyType currencyType = CurrencyType::Standard;

 private:
  ENGINE_TYPE(CurrencyPunishmentModule, PunishmentModule);
};

}  // namespace qz
