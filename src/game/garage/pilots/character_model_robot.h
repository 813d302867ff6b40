#pragma once

#include "game/robot/qz_robot.h"

namespace qz {

/// A small robot that stands beside a pilot for show: the chosen chassis at a third of its size, with the parts of
/// its slots. It never fights and tells nobody that it was built.
class CharacterModelRobot : public QZRobot {
 public:
  void SetChassisSO(Ref<QZChassisSO> chassisSO) { m_QZCharacterChassisSO = chassisSO; }
  /// None without a chassis.
  Ref<QZRobot> BuildRobot(bool isInit) override;
  void RemoveRobot();

 private:
  ENGINE_TYPE(CharacterModelRobot, QZRobot);

  Ref<QZChassisSO> m_QZCharacterChassisSO;
};

}  // namespace qz
