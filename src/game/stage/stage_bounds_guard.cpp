#include "game/stage/stage_bounds_guard.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(StageBoundsGuard) {
  FIELD(halfExtents);
  FIELD(minHeight);
  FIELD(checkInterval);
}

void StageBoundsGuard::OnStart() {
  Every(checkInterval, checkInterval, [this] { CheckRobots(); });
}

bool StageBoundsGuard::Contains(Vec3 point) const {
  const Vec3 local = object()->PointToLocal(point);
  return local.y >= minHeight && std::abs(local.x) <= halfExtents.x && std::abs(local.z) <= halfExtents.y;
}

void StageBoundsGuard::CheckRobots() {
  std::erase_if(insideRobots, [](const Ref<QZRobot>& robot) { return !robot; });
  // The run's list rather than a walk of every scene, which cost more than all the rest of a check.
  const std::vector<Ref<QZRobot>> robots = QZRobot::allRobots();  // A death may change the list.
  for (const Ref<QZRobot>& robot : robots) {
    if (!robot || !robot->object()->IsActive() || robot->IsDead() || robot->IsPreview()) continue;
    const Ref<QZChassis> chassis = robot->ChassisInstance();
    const Ref<RigidBody> body = chassis ? chassis->RobotBaseBody() : nullptr;
    if (!body) continue;
    const auto seen = std::ranges::find(insideRobots, robot);
    if (Contains(body->Position())) {
      if (seen == insideRobots.end()) insideRobots.push_back(robot);
      continue;
    }
    // Only a robot that fought here can leave: those of the pre-match rooms stand elsewhere for good.
    if (seen == insideRobots.end()) continue;
    insideRobots.erase(seen);
    robot->SetHealth(0.f);
  }
}

}  // namespace qz
