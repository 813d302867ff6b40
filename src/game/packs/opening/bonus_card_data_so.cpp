/*
 * Draws a number of bonus cards from the configured range and rounds it to a whole number.
 */
#include "game/packs/opening/bonus_card_data_so.h"

#include "engine/core/math/random.h"

namespace qz {

ENGINE_DESCRIBE(BonusCardDataSO::Config) { FIELD(m_NumOfCardsRandomRange); }
ENGINE_DESCRIBE(BonusCardDataSO) { FIELD(m_Config); }

int BonusCardDataSO::DrawNumOfCards() const {
  const auto& range = m_Config.m_NumOfCardsRandomRange;
  // A draw of 0.3 rounds to 0 and is raised to 1.
  return std::max(1, static_cast<int>(Round(Random().Range(range.minValue(), range.maxValue()))));
}

}  // namespace qz
