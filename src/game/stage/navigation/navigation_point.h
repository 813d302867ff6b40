#pragma once

#include "engine/core/math/math.h"
#include "game/stage/navigation/point_type.h"

namespace qz {

class QZRobot;

/// Something that computer drivers can head for: a robot, a booster, a pad or a waypoint.
class INavigationPoint {
 public:
  virtual ~INavigationPoint() = default;
  virtual bool IsAvailable() = 0;
  virtual bool IsRobotReached(QZRobot& robot) = 0;
  virtual PointType GetPointType() = 0;
  virtual engine::Vec3 GetTargetPoint() = 0;
};

}  // namespace qz
