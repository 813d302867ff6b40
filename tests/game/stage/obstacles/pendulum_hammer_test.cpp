#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/stage/obstacles/hazard_fixture.h"
#include "game/stage/obstacles/motion/obstacle_pendulum_hammer.h"

namespace qz {
namespace {

using PendulumHammerTest = HazardTest;

// From the middle the hammer reaches its far angle in a quarter of a swing, and is back after a whole one.
TEST_F(PendulumHammerTest, SwingsFromTheMiddleToItsAnglesAndBack) {
  const Ref<ObstaclePendulumHammer> hammer =
      Spawn("{use: stages/hazards/pendulum_hammer, with: {speed: 1}}")->GetInChildren<ObstaclePendulumHammer>();
  RunSeconds(0.5f);
  EXPECT_NEAR(hammer->Angle(), 60.f, 0.5f);
  RunSeconds(1.f);
  EXPECT_NEAR(hammer->Angle(), -60.f, 0.5f);
  RunSeconds(0.5f);
  EXPECT_NEAR(hammer->Angle(), 0.f, 1.f);
}

// A robot under the gantry is struck and knocked away, and so is the same robot built again after its death.
TEST_F(PendulumHammerTest, StrikesAndKnocksARobotAwayAgainAfterItsRespawn) {
  Spawn("use: stages/hazards/pendulum_hammer");
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Place(victim, Vec3(0.f, 0.3f, 0.f));
    const float before = victim->Health();
    float fastest = 0.f;
    Step(static_cast<int>(3.f / Time::kPhysicsStep), [&] {
      fastest = std::max(fastest, Length(BodyOf(victim)->Velocity()));
      // Knocked off, it is put back under the hammer, as a robot that drives on would come again.
      if (Length(WithY(BodyOf(victim)->Position(), 0.f)) > 6.f) Place(victim, Vec3(0.f, 0.3f, 0.f));
    });
    const float lost = before - victim->Health();
    EXPECT_GE(lost, 80.f - 1.f);
    EXPECT_NEAR(std::fmod(lost, 80.f), 0.f, 1.f) << "whole blows of the hammer's attack";
    EXPECT_GT(fastest, 5.f) << "knocked away";
    if (life == 0) Respawn();
  }
}

// A robot held by a gripper is never struck.
TEST_F(PendulumHammerTest, SparesAGrippedRobot) {
  Spawn("use: stages/hazards/pendulum_hammer");
  Place(victim, Vec3(0.f, 0.3f, 0.f));
  victim->ChassisInstance()->SetIsGripped(true);
  const float before = victim->Health();
  RunSeconds(3.f);
  EXPECT_EQ(victim->Health(), before);
}

}  // namespace
}  // namespace qz
