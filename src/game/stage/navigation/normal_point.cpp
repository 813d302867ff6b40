/*
 * Counts a robot as arrived at a waypoint by straight-line distance, the limit itself included.
 */
#include "game/stage/navigation/normal_point.h"

#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(NormalPoint) { FIELD(m_AdjacentPoints); }

bool NormalPoint::IsRobotReached(QZRobot& robot) {
  return Length(GetTargetPoint() - robot.GetTargetPoint()) <= kReachDistance;
}

}  // namespace qz
