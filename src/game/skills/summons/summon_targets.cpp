#include "game/skills/summons/summon_targets.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"

namespace qz {

Ref<QZPart> SummonTargetPart(const Collider& collider) {
  if (const Ref<QZPart> part = collider.object()->Get<QZPart>()) return part;
  const Ref<RigidBody> body = collider.Body();
  return body ? body->object()->Get<QZPart>() : nullptr;
}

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
