#pragma once

#include "game/ai/radar_detector.h"

namespace qz {

class CarPhysics;
class QZChassis;
class QZRobot;

/// Drives a computer robot. This is what the robot and the car know of it: its radar and whether it runs.
class AIBotController : public Component {
 public:
  Ref<QZRobot> Robot() const { return qzRobot; }
  Ref<QZChassis> Chassis() const;
  Ref<qz::CarPhysics> CarPhysics() const;
  const qz::RadarDetector& RadarDetector() const { return radarDetector; }
  qz::RadarDetector& RadarDetector() { return radarDetector; }
  bool IsRunning() const { return isRunning; }
  virtual void StartStateMachine() { isRunning = true; }
  virtual void StopStateMachine();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<QZRobot> qzRobot;
  qz::RadarDetector radarDetector;
  bool isRunning = false;

 private:
  ENGINE_TYPE(AIBotController, Component);
};

}  // namespace qz
