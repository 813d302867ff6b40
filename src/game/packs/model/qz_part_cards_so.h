#pragma once

#include "game/items/item_so.h"

namespace qz {

class QZPartManagerSO;

/// Stands in a reward for cards of random parts of an arena: each card's rarity is drawn by weight.
class QZPartCardsSO : public ItemSO {
 public:
  std::vector<Ref<QZPartManagerSO>> partManagers;
  int arenaIndex = 1;  ///< Parts found in this arena or before; counts from 1.
  OrderedMap<RarityType, float> rarityWeights;

 private:
  ENGINE_TYPE(QZPartCardsSO, ItemSO);
};

}  // namespace qz
