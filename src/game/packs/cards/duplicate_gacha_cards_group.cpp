/*
 * Folds drawn cards into groups of equal ones and sorts each group by how its item stands in the
 * collection. Grouping calls the sorting once for each new group, so both read the same moment.
 */
#include "game/packs/cards/duplicate_gacha_cards_group.h"

#include "game/items/parts/qz_part_so.h"

namespace qz {

ENGINE_DESCRIBE(DuplicateGachaCardsGroup) {
  FIELD(card);
  FIELD(count);
  FIELD(groupType);
  FIELD(cardsBefore);
}

DrawCardGroupType DrawCardProcedure::GroupTypeOf(const GachaCard& card) {
  const Ref<ItemSO> item = card.TargetItem();
  if (!item) return GroupType::Duplicate;
  if (!item->IsUnlocked()) return GroupType::NewAvailable;
  if (const auto part = item.As<QZPartSO>(); part && part->IsEquipped) return GroupType::InUsed;
  return GroupType::Duplicate;
}

DuplicateGachaCardsGroups GachaSystemExtension::GroupDuplicate(const GachaCardList& cards) {
  DuplicateGachaCardsGroups groups;
  for (const auto& card : cards) {
    if (!card) continue;
    // The linear search keeps groups in drawing order: A, B, A gives A with 2, then B with 1.
    auto same = std::ranges::find_if(groups, [&](const auto& group) { return group.card->IsSameAs(*card); });
    if (same != groups.end()) {
      ++same->count;
      continue;
    }
    const Ref<ItemSO> item = card->TargetItem();
    groups.push_back({card, 1, DrawCardProcedure::GroupTypeOf(*card), item ? item->GetNumOfCards() : 0});
  }
  return groups;
}

}  // namespace qz
