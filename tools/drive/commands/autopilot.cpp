#include "drive/command.h"
#include "drive/stick.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/match/revive/revive_system.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"

namespace qz::drive {
namespace {

/// The player's own robot; empty before it is built.
Ref<QZRobot> PlayerRobot() {
  for (const Ref<QZRobot>& robot : QZRobot::allFightingRobots()) {
    if (robot && IsLocalPlayer(*robot)) return robot;
  }
  return nullptr;
}

Ref<QZChassis> PlayerChassis() {
  const Ref<QZRobot> robot = PlayerRobot();
  return robot ? robot->ChassisInstance() : nullptr;
}

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

/// The body of the nearest living robot of another team than the player's.
Ref<SceneObject> NearestEnemy() {
  const Ref<QZRobot> player = PlayerRobot();
  const Ref<SceneObject> from = player ? player->ChassisInstanceTransform() : nullptr;
  if (!from) return nullptr;
  Ref<SceneObject> nearest;
  float best = 0.f;
  for (const Ref<QZRobot>& robot : QZRobot::allFightingRobots()) {
    if (!robot || robot == player || robot->TeamId() == player->TeamId() || robot->IsDead()) continue;
    const Ref<SceneObject> body = robot->ChassisInstanceTransform();
    if (!body) continue;
    const float distance = GroundDistance(from->Position(), body->Position());
    if (!nearest || distance < best) {
      nearest = body;
      best = distance;
    }
  }
  return nearest;
}

/// The object named so: a robot's body rather than the root it left. `@enemy` is the nearest living opponent.
Ref<SceneObject> Destination(std::string_view name) {
  if (name == "@enemy") return NearestEnemy();
  const Ref<SceneObject> found = FindObjectNamed(name);
  if (!found) return nullptr;
  const Ref<QZRobot> robot = found->Get<QZRobot>();
  const Ref<SceneObject> body = robot ? robot->ChassisInstanceTransform() : nullptr;
  return body ? body : found;
}

}  // namespace

DRIVE_COMMAND("autopilot NAME R S",
              "steers the player's robot by joystick towards the object named NAME (@enemy: the nearest living "
              "opponent, chosen again each frame) until it is within R units on the ground, the game stops the robot, "
              "a revive is offered for it, or S seconds have passed") {
  const std::string& name = arguments.Text(0);
  const float reach = static_cast<float>(arguments.Number(1));
  const int frames = std::max(1, RoundToInt(arguments.Seconds(2) * Driver::kFramesPerSecond));
  driver.BeginAction();
  Stick stick;
  bool moving = false;
  for (int left = frames; left > 0; --left) {
    // A wreck that waits for the player's decision on a revive ends the drive: the offer is for the script to meet.
    if (const Ref<QZRobot> robot = PlayerRobot(); robot && robot->IsDead()) {
      if (const Ref<ReviveSystem> revive = ObjectFindCache<ReviveSystem>::Get(); revive && revive->IsOffering()) break;
    }
    const Ref<QZChassis> chassis = PlayerChassis();
    const Ref<SceneObject> body = chassis ? chassis->RobotBaseBody()->object() : nullptr;
    const Ref<CarPhysics> car = chassis ? chassis->CarPhysics() : nullptr;
    const Ref<SceneObject> goal = Destination(name);
    const Ref<Camera> camera = Camera::Main();
    // With every opponent down for the moment, wait for one to come back.
    if (name == "@enemy" && body && camera && !goal) {
      stick.Release();
      driver.Frame();
      continue;
    }
    if (!body || !goal || !camera) Fail("autopilot needs the player's robot, '{}' and a main camera", name);
    if (GroundDistance(body->Position(), goal->Position()) <= reach) break;
    // A robot that the game held still since the autopilot took over may drive once it is let go.
    if (car && car->CanMove()) moving = true;
    if (moving && car && !car->CanMove()) break;
    // The stick steers relative to the camera: right is its right, up is its forward laid flat.
    const Vec3 way = goal->Position() - body->Position();
    const Vec3 right = camera->object()->Right();
    const Vec3 forward = camera->object()->Forward();
    Vec2 push(way.x * right.x + way.z * right.z, way.x * forward.x + way.z * forward.z);
    if (Length(push) > 0.f) push = Normalized(push);
    stick.Hold(push);
    driver.Frame();
  }
  stick.Release();
  driver.Frame();
}

}  // namespace qz::drive
