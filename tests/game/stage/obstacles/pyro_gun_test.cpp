#include <gtest/gtest.h>

#include "engine/navigation/nav_obstacle.h"
#include "game/stage/obstacles/hazard_fixture.h"
#include "game/weapons/flames/gun_behaviour.h"

namespace qz {
namespace {

class PyroGunTest : public HazardTest {
 protected:
  Ref<SceneObject> Gun() { return Spawn("use: stages/hazards/pyro_gun"); }

  float Lost(float seconds) {
    const float before = victim->Health();
    RunSeconds(seconds);
    return before - victim->Health();
  }
};

// A robot before the nozzle burns five times a second for the 2 s of a spray, 9 a time, and is spared through the
// 2 s of rest; so is the same robot built again after its death.
TEST_F(PyroGunTest, BurnsARobotInTheFlameWhileItSpraysAgainAfterItsRespawn) {
  const Ref<GunBehaviour> gun = Gun()->Get<GunBehaviour>();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Place(victim, Vec3(0.f, 0.3f, 4.f));
    RunFrames(1);
    const float sprayed = Lost(1.9f);
    EXPECT_GE(sprayed, 9.f * 8.f * (1.f - victim->ChassisInstance()->Resistance()));
    EXPECT_LE(sprayed, 9.f * 10.f);
    RunSeconds(0.2f);
    EXPECT_EQ(Lost(1.8f), 0.f) << "resting";
    Place(victim, Vec3(10.f, 0.3f, 0.f));
    if (life == 0) {
      Respawn();
      // To the start of the next spray.
      for (int i = 0; i < 600 && gun->IsShooting(); ++i) RunFrames(1);
      for (int i = 0; i < 600 && !gun->IsShooting(); ++i) RunFrames(1);
    }
  }
}

// Drivers go round the flame exactly while it sprays: a gun switched off mid-spray clears the way at once.
TEST_F(PyroGunTest, TheWayIsBlockedExactlyWhileItSprays) {
  const Ref<SceneObject> gun = Gun();
  const Ref<NavObstacle> hole = gun->FindChild("Spray")->Get<NavObstacle>();
  RunFrames(2);
  EXPECT_TRUE(hole->IsEnabled());
  RunSeconds(2.2f);
  EXPECT_FALSE(hole->IsEnabled());
  RunSeconds(2.f);
  EXPECT_TRUE(hole->IsEnabled());
  gun->Get<GunBehaviour>()->SetEnabled(false);
  EXPECT_FALSE(hole->IsEnabled());
}

}  // namespace
}  // namespace qz
