#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Hits of weapons and hazards.
ENGINE_ENUM(CollisionEventCode,
    OnPartCollide);  // [attacking QZPart, contact or CollisionInfo, force number, optional callback(CollisionData)]

}  // namespace qz
