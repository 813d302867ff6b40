/*
 * Decides whether a contact with a moving obstacle may hurt a robot. A contact must be fast enough
 * along the striking side, belong to a robot, and come at least half a second after that robot's
 * last counted hit.
 */
#include "game/stage/obstacles/motion/impact_collide_obstalce_part.h"

#include <algorithm>

#include "engine/physics/contact.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(ImpactCollideObstalcePart) { FIELD(minForcePower); }

bool ImpactCollideObstalcePart::IsAbleToDealDamage(const Contact& contact, QueryResult& result) {
  result = QueryResult::Default();
  // Only the speed along -X counts: a fast contact that slides along the face gives a small
  // product and is refused.
  if (Dot(contact.relativeVelocity, -object()->Right()) < minForcePower) return false;
  // Only robots are expected to touch it; anything else is not hurt.
  const Ref<QZPart> part = contact.body ? contact.body->object()->Get<QZPart>() : nullptr;
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
  if (!robot) return false;
  // Must come before the search, as erasing would invalidate the iterator it finds.
  std::erase_if(robotLastTimeCauseDamageDict, [](const auto& entry) { return !entry.first; });
  auto found =
      std::ranges::find_if(robotLastTimeCauseDamageDict, [&](const auto& entry) { return entry.first == robot; });
  const float last = found == robotLastTimeCauseDamageDict.end() ? 0.f : found->second;
  // A refused contact leaves the stamp alone: after a hit at 10.0, one at 10.3 is refused and one
  // at 10.5 counts.
  if (Time::Now() - last < 0.5f) return false;
  if (found == robotLastTimeCauseDamageDict.end()) {
    robotLastTimeCauseDamageDict.emplace_back(robot, Time::Now());
  } else {
    found->second = Time::Now();
  }
  return true;
}

}  // namespace qz
