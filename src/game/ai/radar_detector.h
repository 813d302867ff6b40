#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class AIBotController;
class QZRobot;

/// A computer driver's cone of sight.
class RadarDetector {
 public:
  void Initialize(Ref<AIBotController> controller, float maxRadius, float maxAngle);
  bool IsEnabled() const { return isEnabled; }
  void SetIsEnabled(bool enabled) { isEnabled = enabled; }
  /// Whether the robot's body lies within the radius and within half the angle of the car's forward.
  bool IsRobotInDetectArea(const QZRobot& robot) const;

  float MaxRadius = 0.f;  ///< World units.
  float MaxAngle = 0.f;   ///< Degrees, the whole cone.

  ENGINE_RECORD(RadarDetector);

 private:
  Ref<AIBotController> botController;
  bool isEnabled = true;
};

}  // namespace qz
