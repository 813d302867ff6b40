/*
 * Saves the wish for the gem offer when both conditions hold: at 399 medals nothing changes, at
 * 400 it is set. Nothing here clears it.
 */
#include "game/shop/offers/hooks/qz_gem_offer_popup.h"

#include "game/foundation/variables/ppref_variables.h"

namespace qz {

ENGINE_DESCRIBE(QZGemOfferPopup) {
  REQUIRED(m_HasEverActive);
  REQUIRED(m_WantToActive);
  REQUIRED(m_HighestTrophy);
  ACTION(WantToActiveOffer);
}

void QZGemOfferPopup::WantToActiveOffer() {
  if (m_HasEverActive->value() && m_HighestTrophy->value() >= kWantThreshold) m_WantToActive->SetValue(true);
}

}  // namespace qz
