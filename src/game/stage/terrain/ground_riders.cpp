/*
 * Moves a robot's body under a moving carrier and back again, remembering its former parent by
 * chassis id. Repeated calls are harmless: `Board` skips a body already under the carrier, and
 * `Leave` skips one that is not under it.
 */
#include "game/stage/terrain/ground_riders.h"

#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"

namespace qz {

void GroundRiders::Board(const Ref<QZChassis>& chassis, const Ref<SceneObject>& carrier) {
  if (!chassis || !carrier) return;
  const Ref<QZRobot> robot = chassis->Robot();
  const Ref<SceneObject> body = robot ? robot->ChassisInstanceTransform() : nullptr;
  // Boarding twice would record the carrier itself as the home, and the robot could then never
  // leave it.
  if (!body || body->Parent() == carrier) return;
  homes[chassis->InstanceId()] = body->Parent();
  body->SetParent(carrier);
}

void GroundRiders::Leave(const Ref<QZChassis>& chassis, const Ref<SceneObject>& carrier) {
  if (!chassis || !carrier) return;
  const Ref<QZRobot> robot = chassis->Robot();
  const Ref<SceneObject> body = robot ? robot->ChassisInstanceTransform() : nullptr;
  if (!body || body->Parent() != carrier) return;
  // Back where it rode from: under its chassis, or the robot when the body is the chassis's own object.
  const auto left = homes.find(chassis->InstanceId());
  Ref<SceneObject> home = left != homes.end() ? left->second : nullptr;
  // Used when no former parent is known, or it no longer exists.
  if (!home) home = body == chassis->object() ? robot->object() : chassis->object();
  body->SetParent(home);
  body->SetLocalScale(Vec3(1.f));
  homes.erase(chassis->InstanceId());
}

}  // namespace qz
