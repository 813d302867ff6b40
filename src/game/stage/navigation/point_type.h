#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// What a computer driver finds at a navigation point.
ENGINE_ENUM(PointType, UtilityPoint, CollectablePoint, NormalPoint, OpponentPoint);

}  // namespace qz
