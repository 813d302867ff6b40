/*
 * Filters the hammer's collisions so that each robot is struck at most once per interval. A robot
 * is listed as blocked when struck, and a routine of its own takes it off again.
 */
#include "game/stage/obstacles/motion/pendulum_hammer_impact_collider.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"
#include "game/weapons/part_behaviour.h"

namespace qz {

ENGINE_DESCRIBE(PendulumHammerImpactCollider) { FIELD(m_Interval); }

bool PendulumHammerImpactCollider::IsBlocked(const Ref<QZRobot>& robot) const {
  return std::ranges::find(m_BlockedRobots, robot) != m_BlockedRobots.end();
}

void PendulumHammerImpactCollider::CollisionEnterBehaviour(const Contact& contact) {
  QueryResult query;
  if (!IsStrike(contact, query)) return;
  // `contact.body` is used unchecked, so the strike test above has to come first.
  const Ref<QZPart> victim = contact.body->object()->Get<QZPart>();
  const Ref<QZChassis> chassis = victim ? victim->RobotChassis() : nullptr;
  // A gripped robot leaves before the list is touched, so it can be struck as soon as it is let
  // go.
  if (!chassis || chassis->IsGripped()) return;
  const Ref<QZRobot> robot = chassis->Robot();
  if (!robot) return;
  std::erase_if(m_BlockedRobots, [](const Ref<QZRobot>& each) { return !each; });
  if (IsBlocked(robot)) return;
  // Blocked before the strike: with a 1 s interval, a hit at 4.0 shuts out further contacts until
  // 5.0.
  m_BlockedRobots.push_back(robot);
  Start(Unblock(robot));
  Strike(contact, query);
}

Routine PendulumHammerImpactCollider::Unblock(Ref<QZRobot> robot) {
  co_await Seconds(m_Interval);
  std::erase(m_BlockedRobots, robot);
}

}  // namespace qz
