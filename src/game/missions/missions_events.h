#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Things that missions count and that have no event of their own. No parameters.
ENGINE_ENUM(MissionEventCode, OnPlayerPickedUpCollectable, OnHotOfferClaimed);

}  // namespace qz
