#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Where a harpoon's spear is.
ENGINE_ENUM(HarpoonBulletState,
    OnHome,     // resting on the mount
    Launching,  // in flight
    Revoking,   // flying home
    Pulling);  // stuck in a robot, dragging it

}  // namespace qz
