#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/stage/obstacles/hazard_fixture.h"

namespace qz {
namespace {

using RotatingBarTest = HazardTest;

// The arm spins up to its top speed about its hub and keeps there.
TEST_F(RotatingBarTest, SpinsUpToItsTopSpeed) {
  const Ref<RigidBody> arm = Spawn("use: stages/hazards/rotating_bar")->FindChild("Arm")->Get<RigidBody>();
  RunSeconds(1.f);
  const float early = arm->AngularVelocity().y;
  EXPECT_GT(early, 0.1f);
  EXPECT_LT(early, 1.5f) << "still speeding up";
  RunSeconds(7.f);
  EXPECT_NEAR(arm->AngularVelocity().y, 1.6f, 0.1f);
  EXPECT_NEAR(Length(arm->Position() - Vec3(0.f, 0.65f, 0.f)), 0.f, 0.05f) << "held on its hub";
}

// The arm's leading side strikes a robot in its sweep and knocks it on, and strikes it again once it is built anew.
TEST_F(RotatingBarTest, StrikesARobotInItsSweepAgainAfterItsRespawn) {
  Spawn("use: stages/hazards/rotating_bar");
  RunSeconds(6.f);
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    const float before = victim->Health();
    Place(victim, Vec3(3.5f, 0.3f, 0.f));
    float fastest = 0.f;
    Step(static_cast<int>(5.f / Time::kPhysicsStep), [&] {
      fastest = std::max(fastest, Length(BodyOf(victim)->Velocity()));
      if (Length(WithY(BodyOf(victim)->Position(), 0.f)) > 6.f) Place(victim, Vec3(3.5f, 0.3f, 0.f));
    });
    EXPECT_GE(before - victim->Health(), 50.f - 1.f);
    EXPECT_GT(fastest, 2.f);
    if (life == 0) Respawn();
  }
}

}  // namespace
}  // namespace qz
