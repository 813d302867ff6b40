#pragma once

#include "game/match/revive/revive_data_so.h"

namespace qz {

/// Rebuilds the robot at once at its revive pose and calls back a frame later.
class SimpleReviveRobotStrategy : public Component, public IReviveRobotStrategy {
 public:
  void ReviveRobot(const ReviveData& reviveData, std::function<void()> callback) override;

 private:
  ENGINE_TYPE(SimpleReviveRobotStrategy, Component);
  Routine CallNextFrame(std::function<void()> callback);
};

}  // namespace qz
