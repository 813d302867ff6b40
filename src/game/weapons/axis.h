#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// A direction in an object's own space.
ENGINE_ENUM(QZAxis, Right, Up, Forward, Left, Down, Backward);

}  // namespace qz
