#include <gtest/gtest.h>

#include "game/stage/hazards/hazard_fixture.h"

namespace qz {
namespace {

// The laser fence and the electric barrier hurt through the same beams, so they answer to the same cases.
class BeamHazardTest : public HazardTest, public testing::WithParamInterface<const char*> {
 protected:
  Ref<SceneObject> SpawnHazard(bool always) {
    return Spawn(fmt::format("{{use: stages/hazards/{}, with: {{always: {}}}}}", GetParam(), always));
  }
};

// A robot in the beams takes 5 every 0.2 s, however many of its pieces they touch, and so does the same robot built
// again after its death.
TEST_P(BeamHazardTest, HurtsARobotInTheBeamsOnceATickAgainAfterItsRespawn) {
  SpawnHazard(true);
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Place(victim, Vec3(0.f, 0.3f, 0.f));
    RunFrames(2);
    const float before = victim->Health();
    RunSeconds(1.f);
    const float lost = before - victim->Health();
    EXPECT_GE(lost, 5.f * 4.f);
    EXPECT_LE(lost, 5.f * 5.f);
    Place(victim, Vec3(0.f, 0.3f, 10.f));
    if (life == 0) Respawn();
  }
}

// One that switches itself off spares the robot in it while it is off: on for 2 s, off for 3 s.
TEST_P(BeamHazardTest, ATimedOneHurtsOnlyWhileOn) {
  SpawnHazard(false);
  Place(victim, Vec3(0.f, 0.3f, 0.f));
  RunSeconds(2.1f);
  const float before = victim->Health();
  RunSeconds(2.8f);
  EXPECT_EQ(victim->Health(), before) << "off";
  RunSeconds(1.f);
  EXPECT_LT(victim->Health(), before) << "on again";
}

INSTANTIATE_TEST_SUITE_P(Beams, BeamHazardTest, testing::Values("laser_fence", "electric_barrier"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace qz
