#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// How far a resource that is loaded by address is in use.
ENGINE_ENUM(StateFlags, Unloaded, NotUsed, InUsed);

}  // namespace qz
