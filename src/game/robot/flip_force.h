#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The grade of a timed flip.
ENGINE_ENUM(FlipForce, VeryLow, Low, Medium, High);

}  // namespace qz
