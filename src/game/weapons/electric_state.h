#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The phases of tesla weapons and electric hazards.
ENGINE_ENUM(ElectricState, Inactive, Charge, Active);

}  // namespace qz
