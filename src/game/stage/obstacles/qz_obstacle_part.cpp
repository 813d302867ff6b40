/*
 * Registers the rigid body that the part reports as its base.
 */
#include "game/stage/obstacles/qz_obstacle_part.h"

#include "engine/physics/rigid_body.h"

namespace qz {

ENGINE_DESCRIBE(QZObstaclePart) { FIELD(selfRigidbody); }

}  // namespace qz
