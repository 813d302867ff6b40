#pragma once

#include "game/foundation/singleton.h"
#include "game/packs/gacha_pack_rarity.h"
#include "game/packs/model/gacha_pack.h"

namespace qz {

class IntVariable;
class QZPartCardsSO;

/// The packs of each grade for each arena, and the part-card items of each arena.
class QZGachaPackManagerSO : public SingletonSO<QZGachaPackManagerSO> {
 public:
  /// Arena indices count from 0; past the list, its last pack.
  Ref<GachaPack> GetGachaPackByArenaIndex(GachaPackRarity rarity, int arenaIndex) const;
  Ref<GachaPack> GetGachaPackCurrentArena(GachaPackRarity rarity) const;
  /// The grade whose list holds the pack; `Classic` for one that is not listed.
  GachaPackRarity GetGachaPackRarity(Ref<GachaPack> pack) const;
  Ref<QZPartCardsSO> GetPartCardCurrentArena() const;
  /// The highest arena reached, from 0.
  int currentArenaIndex() const;
  /// Any pack of the content with this guid, for saves.
  static Ref<GachaPack> FindPackByGuid(std::string_view guid);

 private:
  ENGINE_TYPE(QZGachaPackManagerSO, SingletonSO<QZGachaPackManagerSO>);

  OrderedMap<GachaPackRarity, std::vector<Ref<GachaPack>>> m_PacksByRarity;
  std::vector<Ref<QZPartCardsSO>> m_PartCards;
  Ref<IntVariable> m_HighestArenaIndex;
};

}  // namespace qz
