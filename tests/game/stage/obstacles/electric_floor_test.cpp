#include <gtest/gtest.h>

#include "game/stage/obstacles/electric/electric_floor.h"
#include "game/stage/obstacles/hazard_fixture.h"

namespace qz {
namespace {

using ElectricFloorTest = HazardTest;

// A robot on the tile is spared while it rests and charges, and shocked 6 five times a second while it is live; so is
// the same robot built anew after its death.
TEST_F(ElectricFloorTest, ShocksARobotOnItOnlyWhileLiveAgainAfterItsRespawn) {
  const Ref<ElectricFloor> floor = Spawn("use: stages/hazards/electric_floor")->Get<ElectricFloor>();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    if (life == 1) {
      // From the next rest on.
      while (!floor->IsLive()) RunFrames(1);
      while (floor->IsLive()) RunFrames(1);
    }
    Place(victim, Vec3(0.f, 0.3f, 0.f));
    const float before = victim->Health();
    RunSeconds(2.9f);
    EXPECT_EQ(victim->Health(), before) << "resting and charging";
    RunSeconds(3.f);
    const float lost = before - victim->Health();
    EXPECT_GE(lost, 6.f * 13.f);
    EXPECT_LE(lost, 6.f * 16.f);
    if (life == 0) Respawn();
  }
}

}  // namespace
}  // namespace qz
