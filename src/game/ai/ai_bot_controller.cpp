#include "game/ai/ai_bot_controller.h"

#include "game/framework/scenes/object_find_cache.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(RadarDetector) {
  FIELD(MaxRadius);
  FIELD(MaxAngle);
}

ENGINE_DESCRIBE(AIBotController) {
  FIELD(qzRobot);
  FIELD(radarDetector);
}

void RadarDetector::Initialize(Ref<AIBotController> controller, float maxRadius, float maxAngle) {
  if (!controller) return;
  botController = controller;
  MaxRadius = maxRadius;
  MaxAngle = maxAngle;
}

bool RadarDetector::IsRobotInDetectArea(const QZRobot& robot) const {
  if (!isEnabled || !botController || robot.IsDead()) return false;
  Ref<QZRobot> own = botController->Robot();
  Ref<SceneObject> from = own ? own->ChassisInstanceTransform() : nullptr;
  Ref<SceneObject> to = robot.ChassisInstanceTransform();
  if (!from || !to || own.get() == &robot) return false;
  const Vec3 offset = to->Position() - from->Position();
  if (Length(offset) > MaxRadius) return false;
  return Length(offset) < 1e-5f || Angle(from->Forward(), offset) <= MaxAngle / 2.f;
}

void AIBotController::OnCreate() {
  ObjectFindCache<AIBotController>::Add(this);
  if (!qzRobot) qzRobot = Get<QZRobot>();
  if (!radarDetector.MaxRadius && !radarDetector.MaxAngle) return;
  radarDetector.Initialize(this, radarDetector.MaxRadius, radarDetector.MaxAngle);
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
