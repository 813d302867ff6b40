#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/stage/obstacles/hazard_fixture.h"
#include "game/stage/obstacles/motion/air_vent.h"

namespace qz {
namespace {

using AirVentTest = HazardTest;

// The vent rests, gathers without pushing, then blows a robot on it into the air; it does so again for the same robot
// built anew after its death.
TEST_F(AirVentTest, ThrowsARobotUpOnlyWhileItBlowsAgainAfterItsRespawn) {
  const Ref<AirVent> vent = Spawn("use: stages/hazards/air_vent")->Get<AirVent>();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Place(victim, Vec3(0.f, 0.3f, 0.f));
    RunSeconds(0.5f);
    const float rest = BodyOf(victim)->Position().y;
    float highest = rest, beforeBlowing = rest;
    bool blown = false;
    Step(static_cast<int>(11.f / Time::kPhysicsStep), [&] {
      blown |= vent->IsActive();
      if (!blown) beforeBlowing = std::max(beforeBlowing, BodyOf(victim)->Position().y);
      highest = std::max(highest, BodyOf(victim)->Position().y);
    });
    EXPECT_LT(beforeBlowing, rest + 0.2f) << "still while it rests and gathers";
    EXPECT_GT(highest, rest + 1.5f) << "thrown up";
    EXPECT_LT(highest, rest + 12.f) << "not out of the arena";
    if (life == 0) Respawn();
  }
}

}  // namespace
}  // namespace qz
