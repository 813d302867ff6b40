#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The two forms of a transforming body.
ENGINE_ENUM(BodyTransformerState,
    Idle,     // the car
    Attack);  // the walking robot

}  // namespace qz
