#pragma once

#include "game/foundation/ranges/range_value.h"
#include "game/foundation/singleton.h"

namespace qz {

/// How many extra cards a watched video adds to a card of the opening.
class BonusCardDataSO : public SingletonSO<BonusCardDataSO> {
 public:
  struct Config {
    RangeFloatValue m_NumOfCardsRandomRange{1, 1};

    ENGINE_RECORD(Config);
  };

  /// At least 1.
  int DrawNumOfCards() const;

  Config m_Config;

 private:
  ENGINE_TYPE(BonusCardDataSO, SingletonSO<BonusCardDataSO>);
};

}  // namespace qz
