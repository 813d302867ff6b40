#pragma once

#include "game/foundation/singleton.h"
#include "game/items/rarity_type.h"

namespace qz {

namespace exchange {
/// What the table prices in gems besides parts.
ENGINE_ENUM(ItemType, Part, Skin, Coin, RV, EventTicket, SkillCard);
/// Groups of arenas a row of the table holds for; `All` is every group.
ENGINE_ENUM(ArenaFlags, None = 0, Early = 1, Middle = 2, Late = 4, Final = 8, All = 15);
}  // namespace exchange

/// What things are worth in gems: a row per group of arenas and rarity, a rate per kind of item.
class ExchangeRateTableSO : public SingletonSO<ExchangeRateTableSO> {
 public:
  using ItemType = exchange::ItemType;
  using ArenaFlags = exchange::ArenaFlags;

  struct Row {
    ArenaFlags arenas = ArenaFlags::All;
    RarityType rarity = RarityType::Common;
    OrderedMap<ItemType, float> gemsPerUnit;

    ENGINE_RECORD(Row);
  };

  /// Gems per unit of an item that is no part, from the Common row of the arenas; 0 when the table has none.
  static float GetExchangeRateOfOtherItems(ItemType itemType, ArenaFlags arenaFlags);

 private:
  ENGINE_TYPE(ExchangeRateTableSO, SingletonSO<ExchangeRateTableSO>);

  std::vector<Row> rows;
};

}  // namespace qz
