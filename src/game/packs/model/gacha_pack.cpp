/*
 * Holds what a pack contains and rolls its cards. QZGachaPack draws at random: currencies from
 * ranges, then guaranteed parts from the highest rarity down, then the remaining places from
 * either a table of parts or the rarity weights. The odds it reports come from the same table and
 * weights that the draw uses. QZManualGachaPack has fixed contents instead, so its counts and
 * ranges state exactly what is listed, and it can borrow the pictures of another pack.
 */
#include "game/packs/model/gacha_pack.h"
#include "engine/core/math/random.h"

#include "engine/render/texture/sprite.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/skins/skin_so.h"
#include "game/packs/pool/gacha_pool_manager.h"

namespace qz {

ENGINE_DESCRIBE(GachaPack) {
  FIELD(m_UnlockedDuration);
  FIELD(m_OpenNowGemPrice);
  FIELD(m_MiniThumbnail);
  FIELD(m_BoxImage);
}

// The price falls with the time left, is rounded up and never drops below 1. With a duration of
// 3600, a full price of 50 and 900 seconds left, the share is 0.25, and 12.5 becomes 13 gems. A
// pack without a duration has no share to work out, which also avoids a division by zero, and
// costs its full price.
int GachaPack::OpenNowGemPrice(double secondsLeft) const {
  if (m_UnlockedDuration <= 0) return std::max(m_OpenNowGemPrice, 1);
  const double share = std::clamp(secondsLeft / m_UnlockedDuration, 0.0, 1.0);
  return std::max(1, static_cast<int>(std::ceil(share * m_OpenNowGemPrice)));
}

Ref<Sprite> GachaPack::miniThumbnailImage() const { return m_MiniThumbnail ? m_MiniThumbnail : GetThumbnailImage(); }
Ref<Sprite> GachaPack::boxImage() const { return m_BoxImage ? m_BoxImage : GetThumbnailImage(); }

ResourceLocationProvider GachaPack::CardsSource() const {
  // A source set on the pack wins; otherwise the cards are reported as coming from a box with this
  // pack's display name.
  return m_ResourceLocationProvider.value_or(qz::ResourceLocationProvider(ResourceLocation::Box, GetDisplayName()));
}

ENGINE_DESCRIBE(GachaCurrencyEntry) {
  FIELD(currencyType);
  FIELD(min);
  FIELD(max);
}

ENGINE_DESCRIBE(GearDropRate) {
  FIELD(part);
  FIELD(partManager);
  FIELD(probability);
}

ENGINE_DESCRIBE(QZGachaPack) {
  FIELD(m_TotalCards);
  FIELD(m_CurrencyEntries);
  FIELD(m_GuaranteedCards);
  FIELD(m_GearRarityDropRates);
  FIELD(m_PartManagers);
  FIELD(m_ArenaIndex);
  FIELD(m_GearDropRateTable);
}

int QZGachaPack::GetGuaranteedCardsCount(RarityType rarity) const {
  const int* count = m_GuaranteedCards.Find(rarity);
  return count ? *count : 0;
}

std::pair<float, float> QZGachaPack::CurrencyRange(CurrencyType type) const {
  for (const auto& entry : m_CurrencyEntries) {
    if (entry.currencyType == type) return {entry.min, entry.max};
  }
  return {0.f, 0.f};
}

// The rarity's share of the summed weights, from 0 to 1. Weights need not add up to 1 or 100: with
// 14, 5 and 1 the second gets 5 / 20 = 0.25. Negative weights count as 0, and a missing rarity or
// a zero total gives 0.
float QZGachaPack::GetDropRateByRarity(RarityType rarity) const {
  float total = 0;
  for (const auto& [each, weight] : m_GearRarityDropRates) total += std::max(weight, 0.f);
  const float* weight = m_GearRarityDropRates.Find(rarity);
  return total > 0 && weight ? std::max(*weight, 0.f) / total : 0.f;
}

std::vector<GearDropRate> QZGachaPack::GetGearDropRates() const {
  // A filled table replaces the rarity weights, here as in GenerateCards, and its probabilities
  // are returned as entered, without scaling.
  if (!m_GearDropRateTable.empty()) return m_GearDropRateTable;
  const GachaPool pool(m_PartManagers, m_ArenaIndex);
  std::vector<GearDropRate> rates;
  for (const auto& [rarity, weight] : m_GearRarityDropRates) {
    const auto& parts = pool.PartsOf(rarity);
    for (const auto& part : parts) {
      // A rarity's share is split evenly among its parts: 0.25 over five parts is 0.05 each. A
      // rarity with no parts never reaches the division, and its share is then missing from the
      // list.
      rates.push_back({part, part->partManagerSO, GetDropRateByRarity(rarity) / static_cast<float>(parts.size())});
    }
  }
  return rates;
}

std::vector<Ref<QZPartSO>> QZGachaPack::GetAllUnlockablePartByRarity(RarityType rarity) const {
  std::vector<Ref<QZPartSO>> locked;
  // The pool is held here: a loop over what a temporary returns would outlive the temporary.
  const GachaPool pool(m_PartManagers, m_ArenaIndex);
  for (const auto& part : pool.PartsOf(rarity)) {
    if (!part->IsUnlocked()) locked.push_back(part);
  }
  return locked;
}

// Judged by the rarity weights alone; guaranteed cards and the table of parts play no role. Common
// is the answer when no weight is above zero.
RarityType QZGachaPack::highestDroppableRarity() const {
  RarityType highest = RarityType::Common;
  for (const auto& [rarity, weight] : m_GearRarityDropRates) {
    if (weight > 0 && rarity > highest) highest = rarity;
  }
  return highest;
}

// Overwrites the first entry of this currency, or appends one if there is none, so repeated calls
// don't pile up entries that would each give a card.
void QZGachaPack::SetRange(CurrencyType type, int min, int max) {
  for (auto& entry : m_CurrencyEntries) {
    if (entry.currencyType == type) {
      entry.min = static_cast<float>(min);
      entry.max = static_cast<float>(max);
      return;
    }
  }
  m_CurrencyEntries.push_back({type, static_cast<float>(min), static_cast<float>(max)});
}

void QZGachaPack::SetGuaranteeAmount(int epic, int legendary) {
  m_GuaranteedCards[RarityType::Epic] = epic;
  m_GuaranteedCards[RarityType::Legendary] = legendary;
}

void QZGachaPack::SetGearRarityDropRate(float common, float epic, float legendary) {
  m_GearRarityDropRates[RarityType::Common] = common;
  m_GearRarityDropRates[RarityType::Epic] = epic;
  m_GearRarityDropRates[RarityType::Legendary] = legendary;
}

// A weighted draw among the table's parts that the pool offers now. The total covers just those
// entries, so the odds of absent parts spread over the rest in proportion. With 0.3 and 0.2 left,
// the total is 0.5; a roll of 0.35 passes the first, leaves 0.05 and picks the second. Returns
// null when no entry qualifies.
Ref<QZPartSO> QZGachaPack::DrawFromTable(const GachaPool& pool) const {
  // Only the parts of the table that are available now take part.
  std::vector<const GearDropRate*> entries;
  float total = 0;
  for (const auto& entry : m_GearDropRateTable) {
    if (!entry.part || entry.probability <= 0) continue;
    const auto& parts = pool.PartsOf(entry.part->GetRarityType());
    if (std::ranges::find(parts, entry.part) == parts.end()) continue;
    // Points into m_GearDropRateTable, so the table must not change during the draw.
    entries.push_back(&entry);
    total += entry.probability;
  }
  if (entries.empty()) return nullptr;
  float roll = Random().Value() * total;
  for (const GearDropRate* entry : entries) {
    if (roll < entry->probability) return entry->part;
    roll -= entry->probability;
  }
  // Float rounding in the subtractions can leave a roll just past the last entry; the last one
  // then takes it.
  return entries.back()->part;
}

GachaCardList QZGachaPack::GenerateCards() {
  GachaCardList cards;
  for (const auto& entry : m_CurrencyEntries) {
    // Bounds are ordered first, so a swapped min and max still work, then pulled inward to whole
    // numbers: 10.5 to 20.5 becomes 11 to 20.
    const int low = static_cast<int>(std::ceil(std::min(entry.min, entry.max)));
    const int high = static_cast<int>(std::floor(std::max(entry.min, entry.max)));
    const int amount = Random().Range(low, high + 1);
    if (amount <= 0) continue;
    auto card = GachaCard::Make<GachaCard_Currency>();
    card->currencyType = entry.currencyType;
    card->amount = static_cast<float>(amount);
    card->resourceLocationProvider = CardsSource();
    cards.push_back(card);
  }

  const GachaPool pool(m_PartManagers, m_ArenaIndex);
  const auto addPart = [&](Ref<QZPartSO> part) {
    if (!part) return;
    auto card = GachaCard::Make<GachaCard_Part>();
    card->partSO = part;
    cards.push_back(card);
  };
  int guaranteed = 0;
  // Going from the highest rarity down means that when the guarantees exceed m_TotalCards, the
  // lower ones are cut. With 3 cards in total, 2 Legendary and 2 Epic promised, the Epic count
  // becomes 1.
  for (int value = static_cast<int>(RarityType::Mythic); value >= 0; --value) {
    const auto rarity = static_cast<RarityType>(value);
    const int count = std::min(GetGuaranteedCardsCount(rarity), m_TotalCards - guaranteed);
    for (int i = 0; i < count; ++i) addPart(pool.Draw(rarity));
    // Counts places, not cards made: a draw that finds no part still uses up its place. A negative
    // count adds nothing.
    guaranteed += std::max(count, 0);
  }
  // Fills the places left after the guarantees. m_TotalCards covers part cards; currency cards
  // come on top of it.
  for (int i = guaranteed; i < m_TotalCards; ++i) {
    if (!m_GearDropRateTable.empty()) {
      addPart(DrawFromTable(pool));
    } else if (const auto rarity = GachaPool::DrawRarity(m_GearRarityDropRates)) {
      addPart(pool.Draw(*rarity));
    }
  }
  return cards;
}

ENGINE_DESCRIBE(ManualGachaCards) {
  FIELD(item);
  FIELD(count);
}

ENGINE_DESCRIBE(QZManualGachaPack) {
  FIELD(simulationFromGachaPack);
  FIELD(m_Currencies);
  FIELD(m_Cards);
}

int QZManualGachaPack::TotalCardsCount() const {
  int total = 0;
  for (const auto& entry : m_Cards) total += entry.count;
  return total;
}

// Nothing is rolled here, so the guaranteed number is simply the sum of the listed counts of that
// rarity. Entries without an item are skipped, though TotalCardsCount does include their counts.
int QZManualGachaPack::GetGuaranteedCardsCount(RarityType rarity) const {
  int total = 0;
  for (const auto& entry : m_Cards) {
    if (entry.item && entry.item->GetRarityType() == rarity) total += entry.count;
  }
  return total;
}

std::pair<float, float> QZManualGachaPack::CurrencyRange(CurrencyType type) const {
  const float* amount = m_Currencies.Find(type);
  // A fixed amount is given as a range whose two ends are equal, so callers can treat both kinds
  // of pack alike.
  return amount ? std::pair{*amount, *amount} : std::pair{0.f, 0.f};
}

Ref<Sprite> QZManualGachaPack::miniThumbnailImage() const {
  return simulationFromGachaPack ? simulationFromGachaPack->miniThumbnailImage() : GachaPack::miniThumbnailImage();
}

Ref<Sprite> QZManualGachaPack::boxImage() const {
  return simulationFromGachaPack ? simulationFromGachaPack->boxImage() : GachaPack::boxImage();
}

GachaCardList QZManualGachaPack::GenerateCards() {
  GachaCardList cards;
  for (const auto& [type, amount] : m_Currencies) {
    if (amount <= 0) continue;
    auto card = GachaCard::Make<GachaCard_Currency>();
    card->currencyType = type;
    card->amount = amount;
    card->resourceLocationProvider = CardsSource();
    cards.push_back(card);
  }
  for (const auto& entry : m_Cards) {
    for (int i = 0; i < entry.count; ++i) {
      // Parts and skins become cards, in list order and one per count; an entry of another type,
      // or without an item, yields none.
      if (const auto part = entry.item.As<QZPartSO>()) {
        auto card = GachaCard::Make<GachaCard_Part>();
        card->partSO = part;
        cards.push_back(card);
      } else if (const auto skin = entry.item.As<SkinSO>()) {
        auto card = GachaCard::Make<GachaCard_Skin>();
        card->skinSO = skin;
        cards.push_back(card);
      }
    }
  }
  return cards;
}

}  // namespace qz
