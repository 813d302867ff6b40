#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// What a breakable obstacle hides.
ENGINE_ENUM(HiddenRewardType, Empty, Health, Speed, Coin, Value);

}  // namespace qz
