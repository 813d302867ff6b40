#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class ItemSO;
class PPrefBoolVariable;
class PvPArenaVariable;

/// The arena offer's renewal: when a new arena opens that has an offer of its own, that offer starts hidden again,
/// to be shown afresh. Hears the renewal strategy on its own object.
class ArenaOffersPopup : public Component {
 public:
  void OnArenaReset();

 private:
  ENGINE_TYPE(ArenaOffersPopup, Component);
  void OnCreate() override;

  std::vector<Ref<ItemSO>> m_OfferArenas;  ///< The arenas that have an offer.
  Ref<PvPArenaVariable> m_HighestArena;
  Ref<PPrefBoolVariable> m_IsHidden;
};

}  // namespace qz
