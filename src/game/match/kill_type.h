#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The steps of a kill streak.
ENGINE_ENUM(KillType, FirstBlood, Kill, DoubleKill, TripleKill, UltraKill, MegaKill);

}  // namespace qz
