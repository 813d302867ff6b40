/*
 * Looks up an item's worth in gems in the shared table, taking the first fitting Common row that
 * prices it.
 */
#include "game/shop/offers/exchange_rate_table_so.h"

namespace qz {

ENGINE_DESCRIBE(ExchangeRateTableSO::Row) {
  FIELD(arenas);
  FIELD(rarity);
  FIELD(gemsPerUnit);
}

ENGINE_DESCRIBE(ExchangeRateTableSO) { FIELD(rows); }

float ExchangeRateTableSO::GetExchangeRateOfOtherItems(ItemType itemType, ArenaFlags arenaFlags) {
  const auto table = Instance();
  if (!table) return 0.f;
  for (const Row& row : table->rows) {
    if (row.rarity != RarityType::Common) continue;
    // Flags match on any shared bit: a row for Middle and Late (6) serves Late (4), since 6 & 4 is
    // 4.
    if ((static_cast<int>(row.arenas) & static_cast<int>(arenaFlags)) == 0) continue;
    if (const float* rate = row.gemsPerUnit.Find(itemType)) return *rate;
  }
  return 0.f;
}

}  // namespace qz
