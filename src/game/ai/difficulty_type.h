#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// How well a computer robot fights. Stored and compared by value.
ENGINE_ENUM(DifficultyType, Noob = 0, VeryEasy = 2, Easy = 4, Medium = 6, Hard = 8, VeryHard = 10, Insane = 12);

}  // namespace qz
