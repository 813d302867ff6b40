#include <gtest/gtest.h>

#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/rigid_body.h"
#include "game/stage/obstacles/electric/electric_floor.h"
#include "game/stage/obstacles/hazard_fixture.h"
#include "game/weapons/melee/smasher_behaviour.h"

namespace qz {
namespace {

using CrusherTest = HazardTest;

// The ram waits 4 s, thrusts its roller out to 6 from the housing in 1 s, holds 2 s and draws back in 1.5 s, the
// roller riding its tip; and again, 8.5 s later.
TEST_F(CrusherTest, TheLongCrusherThrustsOutAndBackOnItsCycle) {
  const Ref<SceneObject> root = Spawn("use: stages/hazards/long_crusher");
  const Ref<SceneObject> roller = root->FindChild("Roller");
  for (int cycle = 0; cycle < 2; ++cycle) {
    SCOPED_TRACE(cycle);
    RunSeconds(3.9f);
    EXPECT_NEAR(roller->Position().x, 1.f, 0.02f) << "in";
    RunSeconds(1.3f);
    EXPECT_NEAR(roller->Position().x, 6.f, 0.02f) << "out";
    RunSeconds(1.7f);
    EXPECT_NEAR(root->FindChild("Ram")->LocalScale().x, 6.f, 0.01f) << "held";
    RunSeconds(1.7f);
    EXPECT_NEAR(roller->Position().x, 1.f, 0.02f) << "back";
  }
}

// A robot in the crusher's reach is ground and shoved aside by the thrust; so again for the robot built anew.
TEST_F(CrusherTest, TheLongCrusherGrindsARobotInItsReachAgainAfterItsRespawn) {
  const Ref<SceneObject> roller = Spawn("use: stages/hazards/long_crusher")->FindChild("Roller");
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    while (roller->Position().x > 1.01f) RunFrames(1);
    Place(victim, Vec3(4.5f, 0.3f, 0.f));
    const float before = victim->Health();
    RunSeconds(6.f);
    EXPECT_GE(before - victim->Health(), 10.f) << "ground";
    EXPECT_GT(Distance(WithY(BodyOf(victim)->Position(), 0.f), Vec3(4.5f, 0.f, 0.f)), 1.f) << "shoved";
    Place(victim, Vec3(0.f, 0.3f, 20.f));
    if (life == 0) Respawn();
  }
}

// The smasher brings its hammer down on a robot before it, hurting and throwing it; the hole in the navigation mesh
// lies where it strikes while it strikes and on its foot while it lifts. So again for the robot built anew.
TEST_F(CrusherTest, TheSmasherStrikesARobotBeforeItAgainAfterItsRespawn) {
  const Ref<SceneObject> root = Spawn("use: stages/hazards/smasher");
  const Ref<SmasherBehaviour> arm = root->FindChild("Arm")->Get<SmasherBehaviour>();
  const Ref<NavObstacle> strike = root->FindChild("StrikeZone")->Get<NavObstacle>();
  const Ref<NavObstacle> foot = root->FindChild("FootZone")->Get<NavObstacle>();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Place(victim, Vec3(0.f, 0.3f, 3.6f));
    const float before = victim->Health();
    bool struck = false, lifted = false;
    float fastest = 0.f;
    Step(static_cast<int>(8.f / Time::kPhysicsStep), [&] {
      fastest = std::max(fastest, Length(BodyOf(victim)->Velocity()));
      if (arm->GetSmashValue() > 0) struck |= strike->IsEnabled() && !foot->IsEnabled();
      if (arm->GetSmashValue() < 0) lifted |= !strike->IsEnabled() && foot->IsEnabled();
      if (Distance(WithY(BodyOf(victim)->Position(), 0.f), Vec3(0.f, 0.f, 3.6f)) > 4.f) {
        Place(victim, Vec3(0.f, 0.3f, 3.6f));
      }
    });
    EXPECT_GE(before - victim->Health(), 70.f - 1.f) << "hurt";
    EXPECT_GT(fastest, 2.f) << "thrown";
    EXPECT_TRUE(struck);
    EXPECT_TRUE(lifted);
    if (life == 0) Respawn();
  }
}

// The wave lights its rows in turn, 3 s each, and a robot on a row is shocked only in that row's turn, again after
// its respawn.
TEST_F(CrusherTest, TheFloorWaveLightsItsRowsInTurnAndShocksARobotAgainAfterItsRespawn) {
  const Ref<SceneObject> wave = Spawn("use: stages/hazards/electric_floor_wave");
  const auto live = [&] {
    std::string rows;
    for (const char* row : {"West1", "Middle1", "East1"}) {
      rows += wave->FindChild(row)->Get<ElectricFloor>()->IsLive() ? "X" : ".";
    }
    return rows;
  };
  Place(victim, Vec3(0.f, 0.3f, 2.f));
  RunSeconds(1.5f);
  EXPECT_EQ(live(), "X..");
  const float before = victim->Health();
  RunSeconds(1.3f);
  EXPECT_EQ(victim->Health(), before) << "the middle row is dark";
  RunSeconds(1.5f);
  EXPECT_EQ(live(), ".X.");
  EXPECT_LT(victim->Health(), before) << "the middle row is live";
  RunSeconds(3.f);
  EXPECT_EQ(live(), "..X");
  RunSeconds(3.f);
  EXPECT_EQ(live(), "X..");
  // Built afresh, the robot is a new one to the tiles, and shocked again in the middle row's turn.
  Respawn();
  Place(victim, Vec3(0.f, 0.3f, 2.f));
  while (!wave->FindChild("Middle2")->Get<ElectricFloor>()->IsLive()) RunFrames(1);
  const float reborn = victim->Health();
  RunSeconds(1.f);
  EXPECT_LE(victim->Health(), reborn - 25.f) << "five ticks of 6 in a second";
}

}  // namespace
}  // namespace qz
