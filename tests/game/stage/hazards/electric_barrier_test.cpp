#include <gtest/gtest.h>

#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "game/stage/hazards/hazard_fixture.h"
#include "game/stage/obstacles/electric/electric_barrier.h"

namespace qz {
namespace {

using ElectricBarrierTest = HazardTest;

// A robot in the beams takes 5 every 0.2 s, however many of its pieces they cross, and so does the same robot built
// again after its death.
TEST_F(ElectricBarrierTest, HurtsARobotInTheBeamsOnceATickAgainAfterItsRespawn) {
  Spawn("use: stages/hazards/electric_barrier");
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

// A barrier that switches itself off spares the robot in it while it is off: on for 2 s, off for 3 s.
TEST_F(ElectricBarrierTest, ABlinkingBarrierHurtsOnlyWhileOn) {
  Spawn("{use: stages/hazards/electric_barrier, with: {always: false}}");
  Place(victim, Vec3(0.f, 0.3f, 0.f));
  RunSeconds(2.1f);
  const float before = victim->Health();
  RunSeconds(2.8f);
  EXPECT_EQ(victim->Health(), before) << "off";
  RunSeconds(1.f);
  EXPECT_LT(victim->Health(), before) << "on again";
}

struct RouteCase {
  const char* name;
  bool on;
  bool detour;
};

class BarrierRouteTest : public HazardTest, public testing::WithParamInterface<RouteCase> {};

// Drivers plan their way on the navigation mesh: while the beams are on, the way from one side to the other goes
// round the pylons; while they are off, straight through.
TEST_P(BarrierRouteTest, DriversGoRoundTheBeamsOnlyWhileTheyAreOn) {
  Spawn(R"(
name: Stage
components: [NavSurface]
children:
  - {name: Ground, layer: Ground, position: [0, -0.5, 0], components: [{BoxCollider: [30, 1, 30]}]}
)");
  const Ref<SceneObject> barrier = Spawn("use: stages/hazards/electric_barrier");
  barrier->Get<ElectricBarrier>()->SetEnabled(GetParam().on);
  RunFrames(2);
  NavPath path;
  ASSERT_TRUE(navigation::FindPath(Vec3(0.f, 0.f, -5.f), Vec3(0.f, 0.f, 5.f), path));
  ASSERT_TRUE(path.IsComplete());
  bool crossesBeams = false;
  for (size_t i = 1; i < path.corners.size(); ++i) {
    const Vec3 a = path.corners[i - 1], b = path.corners[i];
    if ((a.z < 0.f) == (b.z < 0.f)) continue;
    const float x = a.x + (b.x - a.x) * (0.f - a.z) / (b.z - a.z);
    crossesBeams |= std::abs(x) < 3.f;
  }
  EXPECT_EQ(crossesBeams, !GetParam().detour);
  EXPECT_EQ(path.Length() > 11.f, GetParam().detour);
}

INSTANTIATE_TEST_SUITE_P(Barrier, BarrierRouteTest,
                         testing::Values(RouteCase{"On", true, true}, RouteCase{"Off", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz
