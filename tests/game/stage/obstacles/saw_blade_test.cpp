#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/stage/obstacles/hazard_fixture.h"
#include "game/stage/obstacles/motion/saw_blade.h"

namespace qz {
namespace {

using SawBladeTest = HazardTest;

// A blade at its start point rests, then runs 7.8 units at 4 a second, rests again at the far end and comes back.
TEST_F(SawBladeTest, RunsFromEndToEndAndRestsAtEach) {
  const Ref<SceneObject> root = Spawn("use: stages/hazards/saw_blade");
  const Ref<SawBlade> saw = root->GetInChildren<SawBlade>();
  const Ref<SceneObject> blade = root->FindChild("Blade");
  RunFrames(1);
  EXPECT_NEAR(saw->MovingDistance(), 7.8f, 0.05f);
  EXPECT_NEAR(saw->StartPoint().x, 3.9f, 0.01f);
  RunSeconds(0.4f);
  EXPECT_NEAR(blade->Position().x, 3.9f, 0.01f) << "resting at the start";
  RunSeconds(0.1f + 7.8f / 4.f + 0.1f);
  EXPECT_NEAR(blade->Position().x, -3.9f, 0.1f) << "at the far end";
  RunSeconds(0.3f);
  EXPECT_NEAR(blade->Position().x, -3.9f, 0.1f) << "resting at the far end";
  RunSeconds(1.f);
  EXPECT_GT(blade->Position().x, -3.f) << "on its way back";
}

// The blade cuts a robot on its way in steady ticks, and a robot built again after its death too.
TEST_F(SawBladeTest, CutsARobotInItsWayAgainAfterItsRespawn) {
  Spawn("use: stages/hazards/saw_blade");
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Place(victim, Vec3(0.f, 0.3f, 0.f));
    const float before = victim->Health();
    Step(static_cast<int>(5.f / Time::kPhysicsStep), [&] {
      if (Length(WithY(BodyOf(victim)->Position(), 0.f)) > 3.f) Place(victim, Vec3(0.f, 0.3f, 0.f));
    });
    EXPECT_GE(before - victim->Health(), 20.f);
    if (life == 0) Respawn();
  }
}

}  // namespace
}  // namespace qz
