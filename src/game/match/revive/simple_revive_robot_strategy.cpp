/*
 * Rebuilds a robot, moves its car to the revive pose and carries its upper and front parts along
 * by hand. The parts' poses relative to the car are taken before the move and turned back into
 * world poses after it, so that order must hold. The callback runs a frame later; without a robot
 * it does not run at all.
 */
#include "game/match/revive/simple_revive_robot_strategy.h"
#include "engine/core/math/random.h"
#include "game/items/parts/part_slots.h"

#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(SimpleReviveRobotStrategy) {}

void SimpleReviveRobotStrategy::ReviveRobot(const ReviveData& reviveData, std::function<void()> callback) {
  Ref<QZRobot> robot = reviveData.robot;
  if (!robot) return;
  robot->BuildRobot(false);
  Ref<CarPhysics> car = robot->ChassisInstance() ? robot->ChassisInstance()->CarPhysics() : nullptr;
  if (car) {
    Ref<SceneObject> carObject = car->object();
    struct Kept {
      Ref<SceneObject> part;
      Vec3 position;
      Quat rotation;
    };
    std::vector<Kept> kept;
    // Inverse(car) * part is the part's turn as seen from the car; the last loop multiplies by the
    // car's new rotation to get back to the world.
    const Quat inverse = Inverse(carObject->Rotation());
    for (const QZRobot::Part& entry : robot->PartInstances()) {
      const QZPartType type = GetPartTypeOfPartSlot(entry.PartSlotType);
      if (type != QZPartType::Upper && type != QZPartType::Front) continue;
      for (const Ref<QZPart>& part : entry.Parts) {
        if (!part) continue;
        kept.push_back({part->object(), carObject->PointToLocal(part->object()->Position()),
                        inverse * part->object()->Rotation()});
      }
    }
    carObject->SetPose(reviveData.position, reviveData.rotation);
    for (const Kept& each : kept) {
      each.part->SetPose(carObject->PointToWorld(each.position), carObject->Rotation() * each.rotation);
    }
  }
  Start(CallNextFrame(std::move(callback)));
}

Routine SimpleReviveRobotStrategy::CallNextFrame(std::function<void()> callback) {
  co_await NextFrame();
  if (callback) callback();
}

}  // namespace qz
