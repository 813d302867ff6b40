#pragma once

#include <string>

#include "game/ai/ai_bot_controller.h"
#include "game/items/parts/qz_part_so.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/robot_fixture.h"
#include "game/weapons/part_behaviour.h"

namespace qz {

/// One weapon of the shipped parts, as the arsenal mounts it.
struct ArsenalCase {
  const char* weapon;    ///< The part, as "parts/guns/pea_shooter".
  const char* chassis;   ///< One with the weapon's slot, as "scrappy".
  const char* slot;      ///< The loadout that fills the slot: "upper_1" or "front".
  float distance;        ///< The gap the robot keeps to its target: 0 rams it, a gun stands off.
  bool balanced = true;  ///< False for what only guards, as a shield: it keeps no rate of damage.
};

inline void PrintTo(const ArsenalCase& each, std::ostream* out) { *out << each.weapon; }

/// The name gtest shows: the part's file name.
inline std::string ArsenalCaseName(const testing::TestParamInfo<ArsenalCase>& info) {
  const std::string path = info.param.weapon;
  return path.substr(path.rfind('/') + 1);
}

/// A fight on an open floor: the armed robot drives at its target, an enemy or a teammate, who stand still and never
/// fight back. Each cases file instantiates `ArsenalTest` with its own weapons.
class ArsenalTest : public RobotTest, public testing::WithParamInterface<ArsenalCase> {
 protected:
  /// What a weapon deals in a second of fighting, at level 1, lies within a factor of the square root of 3 of this
  /// for its rarity, so that no two weapons of one rarity are more than 3 times apart. A part's attack at level 1 is
  /// about 50 for a common one, 75 for an epic and 110 for a legendary, and the data aims at twice that a second.
  static float ReferenceDamagePerSecond(RarityType rarity) {
    switch (rarity) {
      case RarityType::Epic:
        return 150.f;
      case RarityType::Legendary:
        return 220.f;
      default:
        return 100.f;
    }
  }

  static constexpr float kFar = 60.f;  ///< Out of every weapon's reach.

  void SetUp() override {
    RobotTest::SetUp();
    Spawn("use: weapons/bullet_pool");
    const ArsenalCase& each = GetParam();
    weapon = Content::Load<QZPartSO>(each.weapon);
    // The target and the teammate carry nothing, so that only the armed robot can hurt anyone.
    Equip("scrappy", nullptr);
    enemy = Target("bot", 1, "EnemyPart", Vec3(0.f, 0.f, kFar));
    teammate = Target("bot2", 0, "PlayerPart", Vec3(0.f, 0.f, -kFar));
    Equip(each.chassis, weapon);
    armed = Robot("player", false, kZero, "PlayerPart");
    armed->object()->Get<AIBotController>()->SetEnabled(false);
    StartLevel();
  }

  /// Fills the loadout that the next build reads.
  void Equip(const char* chassis, Ref<QZPartSO> part) {
    Loadout("chassis")->SetValue(Content::Load<ItemSO>(std::string("parts/chassis/") + chassis));
    for (const char* slot : {"upper_1", "upper_2", "front"}) Loadout(slot)->SetValue(nullptr);
    if (part) Loadout(GetParam().slot)->SetValue(part);
  }

  Ref<QZRobot> Target(std::string_view seat, int team, std::string_view layer, Vec3 at) {
    const Ref<QZRobot> robot = Robot(seat, false, at, layer);
    robot->object()->Get<AIBotController>()->SetEnabled(false);
    robot->SetTeamId(team);
    robot->SetMaxHealth(1e6f);
    robot->SetHealth(1e6f);
    return robot;
  }

  static Ref<RigidBody> BodyOf(const Ref<QZRobot>& robot) { return robot->ChassisInstance()->RobotBaseBody(); }

  /// Puts `robot` at `at`, upright and at rest, facing -Z.
  static void Place(const Ref<QZRobot>& robot, Vec3 at) {
    const Ref<RigidBody> body = BodyOf(robot);
    body->SetPosition(at);
    body->SetRotation(LookRotation(-kForward, kUp));
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
  }

  /// The armed robot at the origin facing `target` at the case's gap, the other one far behind it.
  void FaceOff(const Ref<QZRobot>& target) {
    const Ref<QZRobot> other = target == enemy ? teammate : enemy;
    Place(other, Vec3(0.f, 0.f, -kFar));
    const float gap = GetParam().distance > 0.f ? GetParam().distance : 4.f;
    Place(target, Vec3(0.f, 0.f, gap));
    Place(armed, kZero);
    BodyOf(armed)->SetRotation(kNoRotation);
  }

  /// Drives the armed robot at `target` for `seconds`, keeping the case's gap, and answers what `target` lost.
  float Fight(const Ref<QZRobot>& target, float seconds) {
    const float before = target->Health();
    const int steps = static_cast<int>(seconds / Time::kPhysicsStep);
    Step(steps, [&] {
      const Ref<CarPhysics> car = armed->ChassisInstance()->CarPhysics();
      const Vec3 to = WithY(BodyOf(target)->Position() - BodyOf(armed)->Position(), 0.f);
      const bool close = GetParam().distance > 0.f && Length(to) <= GetParam().distance;
      car->SetInputDir(close || Length(to) < 1e-3f ? kZero : Normalized(to));
      car->SetAccelInput(close ? 0.f : 1.f);
      // Pushed far off, the target comes back: a fight on an open floor has no walls. Thrown onto the armed robot, or
      // wedged into it, it is put back in front of it, as it would roll off a robot that turns.
      if (Length(to) > 30.f || Length(to) < 2.f) FaceOff(target);
    });
    return before - target->Health();
  }

  /// Dies and is built again where it stands, as the revive does.
  void Respawn() {
    armed->SetHealth(0.f);
    RunSeconds(1.f);
    armed->BuildRobot(false);
    armed->SetHealth(armed->MaxHealth());
    armed->object()->Get<AIBotController>()->SetEnabled(false);
  }

  Ref<QZPartSO> weapon;
  Ref<QZRobot> armed;
  Ref<QZRobot> enemy;
  Ref<QZRobot> teammate;
};

}  // namespace qz
