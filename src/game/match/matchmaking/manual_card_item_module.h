#pragma once

#include "game/items/modules/card_item_module.h"

namespace qz {

/// A number of cards that is simply given and never stored or announced: for the copied parts of computer opponents.
class ManualCardItemModule : public CardItemModule {
 public:
  explicit ManualCardItemModule(int numOfCards = 0) : m_NumOfCards(numOfCards) {}

  int numOfCards() const override { return m_NumOfCards; }
  void SetNumOfCards(int count) override { m_NumOfCards = count; }
  void UpdateNumOfCards(int count, bool) override { m_NumOfCards = count; }

 private:
  ENGINE_TYPE(ManualCardItemModule, CardItemModule);

  int m_NumOfCards;
};

}  // namespace qz
