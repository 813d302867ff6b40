/*
 * Builds two robots on creation, steers each towards its target every frame and sums their speeds
 * on physics steps. CreateRobot gives a robot the info made by CreateCloneChassis, builds it and
 * returns the car found beneath it. Steering and measuring both wait until there are two cars, so
 * one missing car halts both sides. The two mass actions push rb1 and rb2 directly and touch no
 * totals.
 */
#include "game/cheats/rigs/test_speed.h"

#include "engine/physics/rigid_body.h"
#include "game/ai/difficulty_type.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/progression/identity/bots/ai_bot_info.h"
#include "game/progression/identity/country/national_flag_manager_so.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(PartSlot) {
  FIELD(partSlot);
  FIELD(partSO);
}

ENGINE_DESCRIBE(TestSpeed) {
  REQUIRED(enemyRobot1);
  REQUIRED(enemyRobot2);
  REQUIRED(target1);
  REQUIRED(chassisSO1);
  FIELD(chassisSlots1);
  REQUIRED(target2);
  REQUIRED(chassisSO2);
  FIELD(chassisSlots2);
  REQUIRED(nationalFlagManagerSO);
  FIELD(rb1);
  FIELD(rb2);
  ACTION(TestMassFormulaVelocityChange);
  ACTION(TestMassFormulaAddForce);
}

void TestSpeed::OnCreate() {
  carPhysics1 = CreateRobot(enemyRobot1, chassisSO1, chassisSlots1, "1");
  carPhysics2 = CreateRobot(enemyRobot2, chassisSO2, chassisSlots2, "2");
}

Ref<CarPhysics> TestSpeed::CreateRobot(const Ref<QZRobot>& robot, const Ref<QZChassisSO>& chassis,
                                       const std::vector<PartSlot>& slots, const std::string& name) {
  robot->SetInfo(CreateCloneChassis(chassis, slots, name));
  robot->BuildRobot(true);
  const Ref<CarPhysics> car = robot->object()->GetInChildren<CarPhysics>();
  if (!car) return nullptr;
  car->SetCanMove(true);
  car->SetAccelInput(1);
  car->SetRotationInput(0);
  car->SetInputDir(kForward);
  return car;
}

Ref<PlayerInfoVariable> TestSpeed::CreateCloneChassis(const Ref<QZChassisSO>& chassis,
                                                      const std::vector<PartSlot>& slots, const std::string& name) {
  // The slots are rewritten below, so the work is done on a clone; otherwise the chosen chassis
  // asset itself would change.
  const Ref<QZChassisSO> copy = CloneAsset(chassis);
  const auto chassisVariable = CreateAsset<ItemSOVariable>();
  chassisVariable->SetValue(copy);
  const auto stats = CreateAsset<QZRobotStatsSO>();
  stats->chassisInUse = chassisVariable;
  // A filled list replaces the chassis's slots altogether, so a list of one wheel leaves just that
  // slot. An empty list keeps the slots the chassis came with.
  if (!slots.empty()) {
    copy->slots.clear();
    for (const PartSlot& slot : slots) {
      const auto part = CreateAsset<ItemSOVariable>();
      part->SetValue(slot.partSO);
      copy->slots.push_back({slot.partSlot, part});
    }
  }
  const auto identity = std::make_shared<AIBotInfo>(name, nullptr, nationalFlagManagerSO->GetRandomCountryInfo(), 0.f,
                                                    DifficultyType::Noob);
  const auto info = CreateAsset<PlayerInfoVariable>();
  info->SetValue(std::make_shared<QZBotInfo>(identity, stats, nullptr));
  return info;
}

void TestSpeed::Steer(const Ref<CarPhysics>& car, const Ref<SceneObject>& target) {
  car->SetAccelInput(1);
  const Ref<RigidBody> body = car->CarRb();
  const Vec3 direction = target->Position() - body->object()->Position();
  car->SetInputDir(direction);
  const float length = glm::length(direction);
  // The dot product with the right-hand axis is the sine of the angle to the target: 0 straight
  // ahead, 0.5 at 30 degrees to the right, -1 directly to the left. At almost no distance the
  // division would blow up, so the car gets no turn.
  car->SetRotationInput(length < 0.00001f ? 0.f : glm::dot(body->object()->Right(), direction / length));
}

void TestSpeed::OnFrame() {
  if (!carPhysics1 || !carPhysics2) return;
  Steer(carPhysics1, target1);
  Steer(carPhysics2, target2);
}

void TestSpeed::OnPhysicsStep() {
  // A negative start means that no step has run yet.
  if (physicsStart_ < 0) physicsStart_ = Time::PhysicsNow();
  // The first second is left out so that pulling away from rest does not lower the averages. With
  // a start at 3.0, counting begins at 4.0. Both totals share frameCount, so they must grow in the
  // same steps.
  if (Time::PhysicsNow() - physicsStart_ < 1.f || !carPhysics1 || !carPhysics2) return;
  totalSpeed1 += glm::length(carPhysics1->CarRb()->Velocity());
  totalSpeed2 += glm::length(carPhysics2->CarRb()->Velocity());
  ++frameCount;
}

void TestSpeed::TestMassFormulaVelocityChange() {
  for (const Ref<RigidBody>& body : {rb1, rb2}) {
    // This overwrites the velocity, so the mass plays no part in the result.
    if (body) body->SetVelocity(kForward * 10.f);
  }
}

void TestSpeed::TestMassFormulaAddForce() {
  for (const Ref<RigidBody>& body : {rb1, rb2}) {
    // An impulse is divided by the mass and added to the present motion: 10 on a mass of 2 adds 5
    // units a second.
    if (body) body->AddForce(kForward * 10.f, ForceMode::Impulse);
  }
}

}  // namespace qz
