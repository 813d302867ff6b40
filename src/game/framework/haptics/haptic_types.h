#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The preset vibrations.
ENGINE_ENUM(HapticTypes,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None);

}  // namespace qz
