/*
 * Answers for summons which robots around a point they may hunt or hurt. PreyInSphere turns the
 * colliders of a physics query into chassis, one for each robot, and leaves the choice of prey to
 * the caller's predicate; NearestPrey picks the closest from that list. Both rest on PartChassis,
 * which screens out a chassis without a robot.
 */
#include "game/skills/summons/summon_targets.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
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

std::vector<Ref<QZChassis>> PreyInSphere(Vec3 centre, float radius, LayerMask layers,
                                         const std::function<bool(const QZChassis&)>& isPrey) {
  std::vector<Ref<QZChassis>> prey;
  std::vector<Ref<QZRobot>> robots;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius, layers)) {
    const Ref<QZPart> part = collider ? collider->object()->Get<QZPart>() : nullptr;
    const Ref<QZChassis> chassis = part ? PartChassis(*part) : nullptr;
    if (!chassis || !isPrey(*chassis)) continue;
    const Ref<QZRobot> robot = chassis->Robot();
    // Compared by robot after the predicate, so a chassis turned down does not block another of
    // the same robot. Of three accepted colliders on one robot, the first adds it and the other
    // two stop here.
    if (std::ranges::find(robots, robot) != robots.end()) continue;
    robots.push_back(robot);
    prey.push_back(chassis);
  }
  return prey;
}

Ref<QZChassis> NearestPrey(Vec3 centre, float radius, LayerMask layers,
                           const std::function<bool(const QZChassis&)>& isPrey) {
  Ref<QZChassis> nearest;
  float best = kInfinity;
  for (const Ref<QZChassis>& chassis : PreyInSphere(centre, radius, layers, isPrey)) {
    if (!chassis->CarPhysics()) continue;
    // Distance runs to the car, not to the collider that was met, so the winner's car may itself
    // stand beyond the radius.
    const float distance = Length(chassis->CarPhysics()->object()->Position() - centre);
    if (distance < best) {
      best = distance;
      nearest = chassis;
    }
  }
  return nearest;
}

}  // namespace qz
