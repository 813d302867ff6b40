#include "game/ai/ai_bot_controller.h"

#include "game/framework/scenes/object_find_cache.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(AIBotController) {
  FIELD(qzRobot);
  FIELD(radarDetector);
}

void AIBotController::OnCreate() {
  ObjectFindCache<AIBotController>::Add(this);
  if (!qzRobot) qzRobot = Get<QZRobot>();
  radarDetector.Initialize(this);
}

void AIBotController::OnDestroy() { ObjectFindCache<AIBotController>::Remove(this); }

Ref<QZChassis> AIBotController::Chassis() const { return qzRobot ? qzRobot->ChassisInstance() : nullptr; }

Ref<CarPhysics> AIBotController::CarPhysics() const {
  Ref<QZChassis> chassis = Chassis();
  return chassis ? chassis->CarPhysics() : nullptr;
}

void AIBotController::StopStateMachine() {
  isRunning = false;
  StopRoutines();
}

}  // namespace qz
