/*
 * Stores the card count under the item's own key, with 0 when none is saved.
 */
#include "game/items/modules/card_item_module.h"

#include <climits>

#include "engine/storage/preferences.h"

namespace qz {

ENGINE_DESCRIBE(CardItemModule) {}

int CardItemModule::numOfCards() const { return Preferences::GetInt(saveKey(), 0, 0, INT_MAX); }

void CardItemModule::SetNumOfCards(int count) { Preferences::SetInt(saveKey(), count); }

void CardItemModule::UpdateNumOfCards(int count, bool isNotify) {
  // Read before the write, because the event carries the difference: from 3 to 5 cards it reports
  // 2.
  const int before = numOfCards();
  SetNumOfCards(count);
  if (isNotify) NotifyEventNumOfCardsChanged(count - before);
}

}  // namespace qz
