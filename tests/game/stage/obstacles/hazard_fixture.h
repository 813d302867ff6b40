#pragma once

#include "game/ai/ai_bot_controller.h"
#include "game/robot/robot_fixture.h"

namespace qz {

/// A hazard of the shipped templates and a still robot beside it, which it can be driven onto.
class HazardTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    Spawn("{layer: Ground, tag: Ground, position: [0, -0.5, 0], components: [{BoxCollider: [200, 1, 200]}]}");
    victim = Robot("bot", false, Vec3(0.f, 0.f, 20.f), "EnemyPart");
    Hold(victim);
    StartLevel();
  }

  /// Keeps the computer driver off, so that only the hazard moves the robot.
  static void Hold(const Ref<QZRobot>& robot) {
    robot->object()->Get<AIBotController>()->SetEnabled(false);
    robot->SetMaxHealth(5000.f);
    robot->SetHealth(5000.f);
  }

  static Ref<RigidBody> BodyOf(const Ref<QZRobot>& robot) { return robot->ChassisInstance()->RobotBaseBody(); }

  /// Puts the robot at `at`, upright and at rest.
  static void Place(const Ref<QZRobot>& robot, Vec3 at) {
    const Ref<RigidBody> body = BodyOf(robot);
    body->SetPosition(at);
    body->SetRotation(kNoRotation);
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
  }

  /// Drives the robot along `direction` at full throttle for `seconds`.
  void Drive(const Ref<QZRobot>& robot, Vec3 direction, float seconds) {
    Step(static_cast<int>(seconds / Time::kPhysicsStep), [&] {
      const Ref<CarPhysics> car = robot->ChassisInstance()->CarPhysics();
      car->SetInputDir(direction);
      car->SetAccelInput(1.f);
    });
    robot->ChassisInstance()->CarPhysics()->SetAccelInput(0.f);
  }

  /// Runs on to each moment of `moments` in turn, each with a member `seconds` counted from now, and checks it there:
  /// a table of a hazard's cycle.
  template <class Moment, size_t N, class Check>
  void RunThrough(const Moment (&moments)[N], Check check) {
    float now = 0.f;
    for (const Moment& moment : moments) {
      SCOPED_TRACE(moment.seconds);
      RunSeconds(moment.seconds - now);
      now = moment.seconds;
      check(moment);
    }
  }

  /// Dies and is built again, as the revive does: a new body, which hazards must know afresh.
  void Respawn() {
    victim->SetHealth(0.f);
    RunSeconds(1.f);
    victim->BuildRobot(false);
    Hold(victim);
  }

  Ref<QZRobot> victim;
};

}  // namespace qz
