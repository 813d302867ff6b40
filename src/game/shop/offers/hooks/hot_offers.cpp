/*
 * Registers the hot offers' reward and period assets with the engine; ending a period early simply
 * resets its timer, which must therefore be assigned.
 */
#include "game/shop/offers/hooks/hot_offers.h"

#include "game/foundation/timers/time_based_reward_so.h"

namespace qz {

ENGINE_DESCRIBE(HotOffersFreeCoinsSO) { FIELD(m_MultipWinArenas); }
ENGINE_DESCRIBE(HotOffersFreeGemsSO) { FIELD(m_MultipWinArenas); }

ENGINE_DESCRIBE(OfferPeriodSO) {
  REQUIRED(m_PeriodTimer);
  ACTION(ResetNow);
}

void OfferPeriodSO::ResetNow() { m_PeriodTimer->ResetTime(); }

ENGINE_DESCRIBE(HotOffersManagerSO) {}
ENGINE_DESCRIBE(QZLinkRewardManagerSO) {}

}  // namespace qz
