/*
 * Registers the beam-stopping prop with the engine; it has no authored fields.
 */
#include "game/stage/obstacles/laser_stopper.h"

namespace qz {

ENGINE_DESCRIBE(LaserStopper) {}

}  // namespace qz
