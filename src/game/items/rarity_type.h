#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// How rare an item or its card is.
ENGINE_ENUM(RarityType, Common, Uncommon, Rare, Epic, Legendary, Mythic);

}  // namespace qz
