/*
 * Listens to the arena reset strategies on its own object and hides the arena offer when the
 * highest arena is one with an offer.
 */
#include "game/shop/offers/hooks/arena_offers_popup.h"

#include <algorithm>

#include "game/items/item_so.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/shop/offers/reset_strategies.h"

namespace qz {

ENGINE_DESCRIBE(ArenaOffersPopup) {
  FIELD(m_OfferArenas);
  REQUIRED(m_HighestArena);
  REQUIRED(m_IsHidden);
  ACTION(OnArenaReset);
}

void ArenaOffersPopup::OnCreate() {
  for (const auto& strategy : GetAll<ResetEveryArena>()) strategy->onReset().Add(this, &ArenaOffersPopup::OnArenaReset);
}

void ArenaOffersPopup::OnArenaReset() {
  // The arena is read at the time of the event, so m_HighestArena must already hold the new one.
  // Empty list entries do not count.
  const auto has = [this](const Ref<ItemSO>& arena) { return arena && m_HighestArena->value() == arena; };
  if (std::ranges::any_of(m_OfferArenas, has)) m_IsHidden->SetValue(true);
}

}  // namespace qz
