#pragma once

#include "game/items/item_module.h"

namespace qz {

/// How many cards of the item the player holds.
class CardItemModule : public ItemModule {
 public:
  virtual int numOfCards() const;
  /// Raises nothing.
  virtual void SetNumOfCards(int count);
  /// Sets the total. The event is raised even when that changes nothing.
  virtual void UpdateNumOfCards(int count, bool isNotify);
  void NotifyEventNumOfCardsChanged(int changedAmount) { onNumOfCardsChanged.Raise(this, changedAmount); }
  std::string saveKey() const { return KeyFor("CardItemModule_"); }

  Event<Ref<CardItemModule>, int> onNumOfCardsChanged;  ///< With the change.

 private:
  ENGINE_TYPE(CardItemModule, ItemModule);
};

}  // namespace qz
