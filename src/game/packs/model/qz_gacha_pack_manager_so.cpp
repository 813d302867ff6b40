/*
 * Looks up packs and part-card items by arena, with the current arena read from a shared variable.
 * A list too short for the arena serves its last entry, so later arenas need no entries of their
 * own.
 */
#include "game/packs/model/qz_gacha_pack_manager_so.h"

#include "game/foundation/variables/basic_variables.h"
#include "game/packs/model/qz_part_cards_so.h"

namespace qz {

ENGINE_DESCRIBE(QZGachaPackManagerSO) {
  FIELD(m_PacksByRarity);
  FIELD(m_PartCards);
  FIELD(m_HighestArenaIndex);
}

namespace {

template <class T>
Ref<T> AtOrLast(const std::vector<Ref<T>>& list, int index) {
  if (list.empty()) return nullptr;
  // With three entries, index 7 gives the third and index -1 the first. The empty list has to be
  // handled before, as the upper bound would be -1.
  return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

int QZGachaPackManagerSO::currentArenaIndex() const {
  return m_HighestArenaIndex ? std::max(m_HighestArenaIndex->value(), 0) : 0;
}

Ref<GachaPack> QZGachaPackManagerSO::GetGachaPackByArenaIndex(GachaPackRarity rarity, int arenaIndex) const {
  const auto* packs = m_PacksByRarity.Find(rarity);
  return packs ? AtOrLast(*packs, arenaIndex) : nullptr;
}

Ref<GachaPack> QZGachaPackManagerSO::GetGachaPackCurrentArena(GachaPackRarity rarity) const {
  return GetGachaPackByArenaIndex(rarity, currentArenaIndex());
}

GachaPackRarity QZGachaPackManagerSO::GetGachaPackRarity(Ref<GachaPack> pack) const {
  for (const auto& [rarity, packs] : m_PacksByRarity) {
    // Compares references, not contents; a pack listed under two grades gets the one that the map
    // visits first.
    if (std::ranges::find(packs, pack) != packs.end()) return rarity;
  }
  return GachaPackRarity::Classic;
}

Ref<QZPartCardsSO> QZGachaPackManagerSO::GetPartCardCurrentArena() const {
  return AtOrLast(m_PartCards, currentArenaIndex());
}

Ref<GachaPack> QZGachaPackManagerSO::FindPackByGuid(std::string_view guid) {
  // Refused before the content is loaded, so that an empty guid cannot match a pack.
  if (guid.empty()) return nullptr;
  for (const auto& pack : Content::LoadAll<GachaPack>()) {
    if (pack->guid() == guid) return pack;
  }
  return nullptr;
}

}  // namespace qz
