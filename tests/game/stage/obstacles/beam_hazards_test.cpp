#include <gtest/gtest.h>

#include "engine/effects/lines/line_renderer.h"
#include "engine/navigation/navigation.h"
#include "game/stage/obstacles/electric/electric_barrier.h"
#include "game/stage/obstacles/electric/laser_fence.h"
#include "game/stage/obstacles/hazard_fixture.h"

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

// A beam's line is laid only when it is drawn, and then between its ray points as they stand, with a wave that runs
// on from frame to frame: undrawn, it is left as it was prepared.
TEST_P(BeamHazardTest, LaysItsLineOnlyWhenDrawn) {
  const Ref<SceneObject> hazard = SpawnHazard(true);
  const Ref<SceneObject> beam = hazard->FindChild("Low");
  const Ref<LineRenderer> line = beam->Get<LineRenderer>();
  RunFrames(3);
  EXPECT_EQ(line->points, std::vector<Vec3>(11, kZero)) << "laid while nobody drew it";

  const auto laidNow = [&] {
    line->WorldBounds();
    return line->points;
  };
  const std::vector<Vec3> first = laidNow();
  ASSERT_EQ(first.size(), 11u);
  const Vec3 inset(beam::kRayPointOffset, 0.f, 0.f);
  EXPECT_EQ(first.front(), beam->Child(0)->LocalPosition() + inset);
  EXPECT_EQ(first.back(), beam->Child(1)->LocalPosition() - inset);
  const float straight = first.front().y;
  EXPECT_TRUE(std::ranges::any_of(first, [&](Vec3 point) { return std::abs(point.y - straight) > 0.01f; }));
  RunFrames(1);
  EXPECT_NE(laidNow(), first) << "the wave stood still";
}

INSTANTIATE_TEST_SUITE_P(Beams, BeamHazardTest, testing::Values("laser_fence", "electric_barrier"),
                         [](const auto& info) { return std::string(info.param); });

struct RouteCase {
  const char* name;
  const char* hazard;
  void (*switchOff)(SceneObject& hazard);  ///< Empty while the beams are on.
};

class BeamRouteTest : public HazardTest, public testing::WithParamInterface<RouteCase> {};

// Drivers plan their way on the navigation mesh: while the beams are on, the way from one side to the other goes
// round the posts; while they are off, straight through.
TEST_P(BeamRouteTest, DriversGoRoundTheBeamsOnlyWhileTheyAreOn) {
  Spawn(R"(
name: Stage
components: [NavSurface]
children:
  - {name: Ground, layer: Ground, position: [0, -0.5, 0], components: [{BoxCollider: [30, 1, 30]}]}
)");
  const Ref<SceneObject> hazard = Spawn(fmt::format("use: stages/hazards/{}", GetParam().hazard));
  const bool on = GetParam().switchOff == nullptr;
  if (!on) GetParam().switchOff(*hazard);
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
  EXPECT_EQ(crossesBeams, !on);
  EXPECT_EQ(path.Length() > 11.f, on);
}

INSTANTIATE_TEST_SUITE_P(
    Beams, BeamRouteTest,
    testing::Values(RouteCase{"FenceOn", "laser_fence", nullptr},
                    RouteCase{"FenceOffByItsController", "laser_fence",
                              [](SceneObject& fence) { fence.Get<LaserFence>()->OffController(); }},
                    RouteCase{"BarrierOn", "electric_barrier", nullptr},
                    RouteCase{"BarrierOff", "electric_barrier",
                              [](SceneObject& barrier) { barrier.Get<ElectricBarrier>()->SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz
