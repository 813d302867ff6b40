#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The statuses that effects put on a robot.
ENGINE_FLAGS(CombatEffectStatuses,
    None = 0,
    Immobilized = 1,   // comes from the car's physics, never from an effect
    Stunned = 2,
    Invincible = 4,
    Slowed = 10,       // not 8: it includes the Stunned bit
    Disarmed = 16,
    Airborne = 32);

}  // namespace qz
