#pragma once

#include "game/packs/cards/gacha_card.h"

namespace qz {

/// How a drawn card meets the collection: a part not yet owned, more of one owned, or more of one in use.
ENGINE_ENUM(DrawCardGroupType, NewAvailable, Duplicate, InUsed);

struct DrawCardProcedure {
  using GroupType = DrawCardGroupType;
  /// Ask before the card is granted: afterwards every part is owned.
  static GroupType GroupTypeOf(const GachaCard& card);
};

/// Equal cards shown as one, with their count.
struct DuplicateGachaCardsGroup {
  Ref<GachaCard> card;
  int count = 0;
  DrawCardGroupType groupType = DrawCardGroupType::Duplicate;
  int cardsBefore = 0;  ///< Of the target item, before these were granted.

  ENGINE_RECORD(DuplicateGachaCardsGroup);
};

using DuplicateGachaCardsGroups = std::vector<DuplicateGachaCardsGroup>;

struct GachaSystemExtension {
  /// One group per distinct card with its count, in order of first appearance. Group types and counts are read now.
  static DuplicateGachaCardsGroups GroupDuplicate(const GachaCardList& cards);
};

}  // namespace qz
