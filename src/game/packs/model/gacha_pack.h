#pragma once

#include <optional>

#include "game/economy/resource_location_provider.h"
#include "game/packs/cards/gacha_card.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace qz {

class QZPartManagerSO;

/// A box of cards. Its name and picture are in its modules; what it holds is drawn when it is opened.
class GachaPack : public ItemSO {
 public:
  /// Seconds that it takes to unlock in the dock.
  int UnlockedDuration() const { return m_UnlockedDuration; }
  /// Gems that open it at once, with `secondsLeft` of its unlock to go; at least 1.
  int OpenNowGemPrice(double secondsLeft) const;
  int OpenNowGemPrice() const { return OpenNowGemPrice(m_UnlockedDuration); }
  /// The part cards that it yields; currency comes on top.
  virtual int TotalCardsCount() const { return 0; }
  virtual int GetGuaranteedCardsCount(RarityType rarity) const { return 0; }
  /// The lowest and highest amounts of the currency, both 0 when it gives none.
  virtual std::pair<float, float> CurrencyRange(CurrencyType type) const { return {0.f, 0.f}; }
  std::pair<float, float> moneyAmountRange() const { return CurrencyRange(CurrencyType::Standard); }
  std::pair<float, float> gemAmountRange() const { return CurrencyRange(CurrencyType::Premium); }
  /// The small icon shown beside rewards.
  virtual Ref<Sprite> miniThumbnailImage() const;
  /// The picture of the closed box.
  virtual Ref<Sprite> boxImage() const;

  /// Draws its cards: currency first, then part cards. The cards are new and are the caller's.
  virtual GachaCardList GenerateCards() { return {}; }

  // Where the grant of its currency is logged; handed on to its currency cards.
  const std::optional<ResourceLocationProvider>& ResourceLocationProvider() const { return m_ResourceLocationProvider; }
  void SetResourceLocationProvider(std::optional<qz::ResourceLocationProvider> provider) {
    m_ResourceLocationProvider = std::move(provider);
  }
  /// The place its currency cards are logged at: the one set, else the box itself.
  qz::ResourceLocationProvider CardsSource() const;

  // Replace the authored values, for tests of other numbers.
  virtual void SetTotalCards(int count) {}
  virtual void SetMoneyRange(int min, int max) {}
  virtual void SetGemRange(int min, int max) {}
  virtual void SetGuaranteeAmount(int epic, int legendary) {}
  virtual void SetGearRarityDropRate(float common, float epic, float legendary) {}

 protected:
  int m_UnlockedDuration = 3 * 3600;
  int m_OpenNowGemPrice = 36;  ///< With the whole unlock to go.
  Ref<Sprite> m_MiniThumbnail;
  Ref<Sprite> m_BoxImage;

 private:
  ENGINE_TYPE(GachaPack, ItemSO);

  std::optional<qz::ResourceLocationProvider> m_ResourceLocationProvider;
};

using GachaPackList = std::vector<Ref<GachaPack>>;

/// A range of a currency that a pack gives.
struct GachaCurrencyEntry {
  CurrencyType currencyType = CurrencyType::Standard;
  float min = 0;
  float max = 0;

  ENGINE_RECORD(GachaCurrencyEntry);
};

/// How likely one part is among the cards that are not guaranteed.
struct GearDropRate {
  Ref<QZPartSO> part;
  Ref<QZPartManagerSO> partManager;
  float probability = 0;

  ENGINE_RECORD(GearDropRate);
};

/// The game's drawn pack. Coins and gems are uniform in their ranges; the guaranteed cards come first; the rest are
/// drawn by rarity weight among the parts available now, falling back to lower rarities.
class QZGachaPack : public GachaPack {
 public:
  int TotalCardsCount() const override { return m_TotalCards; }
  int GetGuaranteedCardsCount(RarityType rarity) const override;
  std::pair<float, float> CurrencyRange(CurrencyType type) const override;
  /// The weight of the rarity among the cards that are not guaranteed, as a share of all weights.
  float GetDropRateByRarity(RarityType rarity) const;
  /// Each part that the rest of the cards may be, with its share: a rarity's share split evenly among its parts.
  std::vector<GearDropRate> GetGearDropRates() const;
  /// Parts of the pack's tables with that rarity that are still locked and available now.
  std::vector<Ref<QZPartSO>> GetAllUnlockablePartByRarity(RarityType rarity) const;
  /// The highest rarity whose weight among the cards that are not guaranteed is above 0.
  RarityType highestDroppableRarity() const;
  int arenaIndex() const { return m_ArenaIndex; }

  GachaCardList GenerateCards() override;

  void SetTotalCards(int count) override { m_TotalCards = count; }
  void SetMoneyRange(int min, int max) override { SetRange(CurrencyType::Standard, min, max); }
  void SetGemRange(int min, int max) override { SetRange(CurrencyType::Premium, min, max); }
  void SetGuaranteeAmount(int epic, int legendary) override;
  void SetGearRarityDropRate(float common, float epic, float legendary) override;
  /// Replaces the rarity weights by a weight for each part.
  void SetGearDropRateTable(std::vector<GearDropRate> table) { m_GearDropRateTable = std::move(table); }

 private:
  ENGINE_TYPE(QZGachaPack, GachaPack);
  void SetRange(CurrencyType type, int min, int max);
  Ref<QZPartSO> DrawFromTable(const class GachaPool& pool) const;

  int m_TotalCards = 10;
  std::vector<GachaCurrencyEntry> m_CurrencyEntries;
  OrderedMap<RarityType, int> m_GuaranteedCards;
  OrderedMap<RarityType, float> m_GearRarityDropRates;
  std::vector<Ref<QZPartManagerSO>> m_PartManagers;
  int m_ArenaIndex = 1;  ///< Parts found in this arena or before drop; counts from 1.
  std::vector<GearDropRate> m_GearDropRateTable;
};

/// What a manual pack gives: cards of one item.
struct ManualGachaCards {
  Ref<ItemSO> item;  ///< A part or a skin.
  int count = 1;

  ENGINE_RECORD(ManualGachaCards);
};

/// A pack whose contents are written out, standing in for a drawn pack whose look and name it borrows.
class QZManualGachaPack : public GachaPack {
 public:
  int TotalCardsCount() const override;
  int GetGuaranteedCardsCount(RarityType rarity) const override;
  std::pair<float, float> CurrencyRange(CurrencyType type) const override;
  Ref<Sprite> miniThumbnailImage() const override;
  Ref<Sprite> boxImage() const override;
  GachaCardList GenerateCards() override;

  Ref<GachaPack> simulationFromGachaPack;

 private:
  ENGINE_TYPE(QZManualGachaPack, GachaPack);

  OrderedMap<CurrencyType, float> m_Currencies;
  std::vector<ManualGachaCards> m_Cards;
};

}  // namespace qz
