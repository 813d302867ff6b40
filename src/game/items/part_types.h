#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The kinds of robot part.
ENGINE_ENUM(QZPartType, Body, Upper, Front, Wheels);

/// The slots of a chassis. The values are stored, which is why Front_2 follows the wheels.
ENGINE_ENUM(QZPartSlot, Body, Upper_1, Upper_2, Front_1, Wheels_1, Wheels_2, Wheels_3, Front_2, PrebuiltBody);

/// The stats of a part or a robot.
ENGINE_ENUM(QZStatID, Health, Attack, Power, Resistance, Turning, StatsScore = 60);

}  // namespace qz
