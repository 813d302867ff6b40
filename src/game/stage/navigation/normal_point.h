#pragma once

#include "game/foundation/prelude.h"
#include "game/stage/navigation/navigation_point.h"

namespace qz {

/// A plain waypoint: placed by hand on a stage for patrols, or lent out by the stage's pool as a temporary target.
class NormalPoint : public Component, public INavigationPoint {
 public:
  /// How near a robot's chassis must come, in units, height included.
  static constexpr float kReachDistance = 1.f;

  const std::vector<Ref<NormalPoint>>& AdjacentPoints() const { return m_AdjacentPoints; }
  void SetAdjacentPoints(std::vector<Ref<NormalPoint>> points) { m_AdjacentPoints = std::move(points); }

  bool IsAvailable() final { return true; }
  bool IsRobotReached(QZRobot& robot) final;
  PointType GetPointType() final { return PointType::NormalPoint; }
  Vec3 GetTargetPoint() final { return object()->Position(); }

 private:
  ENGINE_TYPE(NormalPoint, Component);

  std::vector<Ref<NormalPoint>> m_AdjacentPoints;  ///< Neighbouring waypoints, for routes that want them.
};

}  // namespace qz
