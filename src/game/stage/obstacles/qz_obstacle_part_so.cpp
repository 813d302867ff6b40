/*
 * Registers the obstacle type that is matched against a position's type.
 */
#include "game/stage/obstacles/qz_obstacle_part_so.h"

namespace qz {

ENGINE_DESCRIBE(QZObstaclePartSO) { FIELD(obstacleType); }

}  // namespace qz
