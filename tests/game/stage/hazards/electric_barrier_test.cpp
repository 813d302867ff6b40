#include <gtest/gtest.h>

#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "game/stage/hazards/hazard_fixture.h"
#include "game/stage/obstacles/electric/electric_barrier.h"

namespace qz {
namespace {

using ElectricBarrierTest = HazardTest;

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
