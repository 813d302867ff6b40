#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The kinds of booster, in a match and as cards.
ENGINE_ENUM(PvPBoosterType, Hp = 1, Atk = 0, Speed = 2, AttackSpeed, Giant = 50);

}  // namespace qz
