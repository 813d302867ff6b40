/*
 * Sorts the parts that may drop into one list per rarity when a pool is built, then draws from
 * those lists. The medal record is read only at construction, so a pool that is kept does not gain
 * parts as the record rises. DrawRarity goes by weight alone and may name a rarity with no parts;
 * Draw copes by stepping down to a lower one.
 */
#include "game/packs/pool/gacha_pool_manager.h"
#include "engine/core/math/random.h"

#include "game/economy/currency_manager.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/items/parts/qz_part_manager_so.h"

namespace qz {

ENGINE_DESCRIBE(GachaPoolManager) { FIELD(m_HighestAchievedMedals); }

float GachaPoolManager::HighestAchievedMedals() {
  if (const auto pool = Instance(); pool && pool->m_HighestAchievedMedals)
    return pool->m_HighestAchievedMedals->value();
  const auto currencies = CurrencyManager::Instance();
  return currencies ? currencies->GetCurrencySO(CurrencyType::Medal)->value() : 0.f;
}

bool GachaPoolManager::IsAvailable(const QZPartSO& part) {
  return !part.isBossPart && HighestAchievedMedals() >= static_cast<float>(part.trophyThreshold);
}

GachaPool::GachaPool(const std::vector<Ref<QZPartManagerSO>>& managers, int arenaLimit) {
  const float medals = GachaPoolManager::HighestAchievedMedals();
  for (const auto& manager : managers) {
    if (!manager) continue;
    for (const auto& part : manager->Parts()) {
      if (part->isBossPart || medals < static_cast<float>(part->trophyThreshold)) continue;
      // With a limit of 2, a part found in arena 3 is left out and one found in arena 2 stays.
      if (arenaLimit >= 0 && part->foundInArena > arenaLimit) continue;
      auto& list = byRarity_[part->GetRarityType()];
      // A part listed by two managers goes in once, so it gets no second entry in the draw.
      if (std::ranges::find(list, part) == list.end()) list.push_back(part);
    }
  }
}

const std::vector<Ref<QZPartSO>>& GachaPool::PartsOf(RarityType rarity) const {
  static const std::vector<Ref<QZPartSO>> kNone;
  const auto found = byRarity_.find(rarity);
  return found == byRarity_.end() ? kNone : found->second;
}

std::optional<RarityType> GachaPool::FallbackOf(RarityType rarity) const {
  // Steps through the enum's numeric values, so lower rarities must have lower values, down to 0.
  for (int value = static_cast<int>(rarity); value >= 0; --value) {
    if (!PartsOf(static_cast<RarityType>(value)).empty()) return static_cast<RarityType>(value);
  }
  return std::nullopt;
}

Ref<QZPartSO> GachaPool::Draw(RarityType rarity) const {
  const auto landed = FallbackOf(rarity);
  return landed ? Random().Pick(PartsOf(*landed)) : nullptr;
}

std::optional<RarityType> GachaPool::DrawRarity(const OrderedMap<RarityType, float>& weights) {
  float total = 0;
  for (const auto& [rarity, weight] : weights) total += std::max(weight, 0.f);
  if (total <= 0) return std::nullopt;
  float roll = Random().Value() * total;
  std::optional<RarityType> last;
  for (const auto& [rarity, weight] : weights) {
    if (weight <= 0) continue;
    last = rarity;
    // With weights 70, 25 and 5, a roll of 80 passes the first, becomes 10 and lands on the
    // second.
    if (roll < weight) return rarity;
    roll -= weight;
  }
  // Rounding in the subtractions can leave the roll past every weight; the last rarity with a
  // positive weight then takes it.
  return last;
}

}  // namespace qz
