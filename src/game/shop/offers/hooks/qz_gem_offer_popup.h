#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class FloatVariable;
class PPrefBoolVariable;

/// The timed gem offer's saved wish: a player short of coins wants it, once it has ever run and from 400 medals.
class QZGemOfferPopup : public Asset {
 public:
  static constexpr float kWantThreshold = 400;

  void WantToActiveOffer();

  Ref<PPrefBoolVariable> m_HasEverActive;
  Ref<PPrefBoolVariable> m_WantToActive;
  Ref<FloatVariable> m_HighestTrophy;

 private:
  ENGINE_TYPE(QZGemOfferPopup, Asset);
};

}  // namespace qz
