/*
 * Describes the bar's component to the engine with no fields listed.
 */
#include "game/match/hud/health_bar.h"

#include "game/robot/health/competitor.h"

namespace qz {

ENGINE_DESCRIBE(HealthBar) {}

}  // namespace qz
