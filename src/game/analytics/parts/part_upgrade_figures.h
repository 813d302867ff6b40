#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

class ItemSO;
class QZPartSO;

/// The coins that the item's next upgrade asks: -1 when it cannot be upgraded now, 0 when it is no part or the
/// upgrade has no price in coins.
int NextUpgradeCoins(const Ref<ItemSO>& item);

/// The levels above the part's first that its cards reach now, lowest first; none while its cards fall short of the
/// next level.
std::vector<int> LevelsItsCardsReach(const Ref<QZPartSO>& part);

}  // namespace qz
