/*
 * Tells the local player's robot from all others by its contestant's personal info.
 */
#include "game/robot/local_player.h"

#include "game/progression/identity/personal_info.h"
#include "game/robot/qz_robot.h"

namespace qz {

bool IsLocalPlayer(const Competitor& competitor) {
  const std::shared_ptr<PersonalInfo> info = competitor.PersonalInfo();
  // A competitor without a contestant has no info and counts as not local.
  return info && info->isLocal();
}

Ref<QZRobot> LocalRobotIn(const EventParams& params, int index) {
  const Ref<QZRobot> robot = params.Find<QZRobot>(index);
  return robot && IsLocalPlayer(*robot) ? robot : nullptr;
}

}  // namespace qz
