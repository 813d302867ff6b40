#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/stage/obstacles/hazard_fixture.h"
#include "game/weapons/melee/puncher_behaviour.h"

namespace qz {
namespace {

using ObstaclePuncherTest = HazardTest;

// The fist shoots out of its housing on its cycle, its ram stretched to reach it, and knocks a robot before it away
// along its line, hurt; so again for the robot built anew.
TEST_F(ObstaclePuncherTest, PunchesARobotBeforeItAwayAgainAfterItsRespawn) {
  const Ref<SceneObject> root = Spawn("use: stages/hazards/obstacle_puncher");
  const Ref<SceneObject> glove = root->FindChild("Piston/Glove");
  const Ref<SceneObject> ram = root->FindChild("Piston/Pipe");
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Place(victim, Vec3(0.f, 0.3f, 4.2f));
    const float before = victim->Health();
    float farthest = 0.f, shoved = 0.f, mismatch = 0.f, fastest = 0.f;
    Step(static_cast<int>(7.f / Time::kPhysicsStep), [&] {
      farthest = std::max(farthest, glove->LocalPosition().z);
      shoved = std::max(shoved, BodyOf(victim)->Position().z - 4.2f);
      fastest = std::max(fastest, BodyOf(victim)->Velocity().z);
      mismatch = std::max(mismatch, std::abs(ram->LocalScale().z - glove->LocalPosition().z));
    });
    EXPECT_GT(farthest, 2.f) << "out";
    EXPECT_LT(mismatch, 0.25f) << "the ram reaches the fist";
    EXPECT_GT(fastest, 2.f) << "knocked away along +Z";
    EXPECT_GT(shoved, 1.f);
    EXPECT_GE(before - victim->Health(), 20.f) << "hurt";
    Place(victim, Vec3(20.f, 0.3f, 0.f));
    if (life == 0) Respawn();
  }
}

// Unlike a robot's puncher, the stage's punches on while it is switched off: nothing disarms a wall.
TEST_F(ObstaclePuncherTest, KeepsPunchingWhileSwitchedOff) {
  const Ref<SceneObject> root = Spawn("use: stages/hazards/obstacle_puncher");
  const Ref<SceneObject> glove = root->FindChild("Piston/Glove");
  RunFrames(1);
  root->FindChild("Piston")->Get<ObstaclePuncherBehavior>()->SetEnabled(false);
  float farthest = 0.f;
  Step(static_cast<int>(7.f / Time::kPhysicsStep), [&] { farthest = std::max(farthest, glove->LocalPosition().z); });
  EXPECT_GT(farthest, 2.f);
}

}  // namespace
}  // namespace qz
