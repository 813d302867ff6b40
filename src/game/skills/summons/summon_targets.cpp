#include "game/skills/summons/summon_targets.h"

#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"

namespace qz {

Ref<QZChassis> PartChassis(const QZPart& part) {
  const Ref<QZChassis> chassis = part.RobotChassis();
  return chassis && chassis->Robot() ? chassis : nullptr;
}

Ref<QZRobot> PartRobot(const QZPart& part) {
  const Ref<QZChassis> chassis = PartChassis(part);
  return chassis ? chassis->Robot() : nullptr;
}

bool IsSummonEnemy(const Ref<QZRobot>& owner, const QZRobot& robot) {
  return owner && &robot != owner.get() && robot.TeamId() != owner->TeamId();
}

}  // namespace qz
