#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/boosters/booster.h"
#include "game/boosters/booster_manager.h"
#include "game/stage/obstacles/doors/obstacle_trap_door.h"
#include "game/stage/obstacles/hazard_fixture.h"

namespace qz {
namespace {

using TrapDoorTest = HazardTest;

struct OpenAt {
  float seconds;
  bool open;
};

// Alone, the hatch opens 3 s after it starts, is up at 4 s, shuts from 5 s to 6 s and opens again at 7 s.
TEST_F(TrapDoorTest, AloneItOpensAndShutsOnItsTimers) {
  const Ref<ObstacleTrapDoor> door =
      Spawn("{use: stages/hazards/trap_door, with: {spawner: ~}}")->Get<ObstacleTrapDoor>();
  const OpenAt steps[] = {{2.9f, false}, {4.1f, true}, {4.9f, true}, {5.9f, false}, {6.9f, false}, {7.7f, true}};
  RunThrough(steps, [&](const OpenAt& step) { EXPECT_EQ(door->IsOpen(), step.open); });
}

// A booster brought up by the lift cannot be taken while the hatch is shut, even by a robot sitting on it; once open,
// a robot driving in takes it and the hatch shuts at once. So again for the robot built anew.
TEST_F(TrapDoorTest, ItsBoosterIsTakenOnlyWhileOpenAndTakingItShutsTheHatch) {
  const Ref<SceneObject> root = Spawn("{use: stages/hazards/trap_door, with: {offer: 3}}");
  const Ref<ObstacleTrapDoor> door = root->Get<ObstacleTrapDoor>();
  const Ref<BoosterSpawner> spawner = root->GetInChildren<BoosterSpawner>();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    while (!spawner->IsHasBooster()) RunFrames(1);
    ASSERT_FALSE(door->IsOpen());
    victim->SetHealth(2500.f);  // The first offer heals, and only a hurt robot takes that.
    Place(victim, Vec3(0.f, 0.3f, 0.f));
    RunSeconds(1.5f);
    EXPECT_TRUE(spawner->IsHasBooster()) << "not taken while shut";
    for (int i = 0; i < 300 && !door->IsOpen(); ++i) RunFrames(1);
    ASSERT_TRUE(door->IsOpen());
    Place(victim, Vec3(0.f, 0.3f, -8.f));
    RunFrames(3);
    Place(victim, Vec3(0.f, 0.3f, 0.f));
    RunFrames(10);
    EXPECT_FALSE(spawner->IsHasBooster()) << "taken";
    RunSeconds(1.1f);
    EXPECT_FALSE(door->IsOpen()) << "shut at once";
    Place(victim, Vec3(0.f, 0.3f, -8.f));
    if (life == 0) Respawn();
  }
}

}  // namespace
}  // namespace qz
