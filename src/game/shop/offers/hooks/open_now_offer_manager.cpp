/*
 * Reports whether either saved open-now state is on and passes changes of each on as an event of
 * its own. Listeners are added on enable and removed on disable, so a re-enabled asset does not
 * raise its events twice.
 */
#include "game/shop/offers/hooks/open_now_offer_manager.h"

#include "game/foundation/variables/ppref_variables.h"

namespace qz {

ENGINE_DESCRIBE(OpenNowOfferManager) {
  REQUIRED(m_LimitedState);
  REQUIRED(m_PermanentState);
}

void OpenNowOfferManager::OnEnable() {
  if (m_LimitedState) m_LimitedState->onValueChanged.Add(this, &OpenNowOfferManager::OnLimited);
  if (m_PermanentState) m_PermanentState->onValueChanged.Add(this, &OpenNowOfferManager::OnPermanent);
}

void OpenNowOfferManager::OnDisable() {
  if (m_LimitedState) m_LimitedState->onValueChanged.RemoveAll(this);
  if (m_PermanentState) m_PermanentState->onValueChanged.RemoveAll(this);
}

bool OpenNowOfferManager::IsApplyingOpenNow() const { return m_LimitedState->value() || m_PermanentState->value(); }

}  // namespace qz
