#include "game/ai/ai_bot_controller.h"
#include "game/boosters/booster.h"
#include "game/robot/robot_fixture.h"
#include "support/allocations.h"

namespace qz {
namespace {

/// A computer robot at the origin facing +Z, its radar 10 across a cone of 90 degrees, and robots about it.
class RadarTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    self = Robot("bot", false, kZero, "EnemyPart");
    RunFrames(2);  // The driver binds its radar with the authored sight when it starts.
    radar().Initialize(self->AIBotController(), 10.f, 90.f);
  }

  RadarDetector& radar() { return self->AIBotController()->RadarDetector(); }

  Ref<QZRobot> Other(std::string_view seat, Vec3 at, std::string_view layer, int team) {
    const Ref<QZRobot> robot = Robot(seat, false, at, layer);
    robot->SetTeamId(team);
    return robot;
  }

  float DistanceTo(const Ref<QZRobot>& robot) {
    const auto* list = radar().ScanAllRobotsInDetectArea();
    for (const auto& hit : *list) {
      if (hit.robot == robot) return hit.distance;
    }
    return -1.f;
  }

  Ref<QZRobot> self;
};

// Robots of one side share a layer: each is measured by its own body, never by a neighbour's.
TEST_F(RadarTest, RobotsOnOneLayerAreEachMeasuredByTheirOwnBody) {
  const Ref<QZRobot> near = Other("bot2", {0, 0, 4}, "EnemyPart", 0);
  const Ref<QZRobot> far = Other("bot3", {0, 0, 9}, "EnemyPart", 0);
  RunFrames(2);
  const float toNear = DistanceTo(near);
  const float toFar = DistanceTo(far);
  ASSERT_GT(toNear, 0.f);
  ASSERT_GT(toFar, 0.f);
  EXPECT_NEAR(toFar - toNear, 5.f, 0.5f);

  // Beyond the radius the far one drops out, although its neighbour on the same layer is well inside.
  far->object()->SetPosition({0, 0, 14});
  RunFrames(2);
  EXPECT_LT(DistanceTo(far), 0.f);
  EXPECT_GT(DistanceTo(near), 0.f);
}

TEST_F(RadarTest, TheConeHoldsWhatIsWithinHalfItsAngleAndNeverItsOwnOrTheDead) {
  const Ref<QZRobot> edge = Other("bot2", {-4, 0, 5}, "PlayerPart", 1);    // 39 degrees: in.
  const Ref<QZRobot> outside = Other("bot3", {6, 0, 4}, "PlayerPart", 1);  // 56 degrees: out.
  RunFrames(2);
  EXPECT_GE(DistanceTo(edge), 0.f);
  EXPECT_LT(DistanceTo(outside), 0.f);
  EXPECT_LT(DistanceTo(self), 0.f);

  edge->SetHealth(0.f);
  RunFrames(1);
  EXPECT_LT(DistanceTo(edge), 0.f);
}

TEST_F(RadarTest, TheOpponentScanLeavesOutTheOwnTeamAndSkippedRobots) {
  const Ref<QZRobot> mate = Other("bot2", {0, 0, 3}, "EnemyPart", 0);
  const Ref<QZRobot> enemy = Other("bot3", {0, 0, 7}, "PlayerPart", 1);
  self->SetTeamId(0);
  RunFrames(2);
  Ref<QZRobot> found;
  ASSERT_TRUE(radar().TryScanRobotInDetectArea(found));
  EXPECT_EQ(found, mate) << "the nearest of all";
  ASSERT_TRUE(radar().TryScanOpponentRobotInDetectArea(found));
  EXPECT_EQ(found, enemy);
  const std::vector<Ref<QZRobot>> skip{enemy};
  EXPECT_FALSE(radar().TryScanOpponentRobotInDetectArea(found, skip));
  EXPECT_FALSE(found);
}

TEST_F(RadarTest, OneScanATickAndAnOffRadarKeepsItsLastList) {
  const Ref<QZRobot> enemy = Other("bot2", {0, 0, 5}, "PlayerPart", 1);
  RunFrames(2);
  const auto* first = radar().ScanAllRobotsInDetectArea({0, 0, 0}, kForward);
  ASSERT_EQ(first->size(), 1u);
  // The same tick answers the same list, wherever it looks from.
  EXPECT_EQ(radar().ScanAllRobotsInDetectArea({50, 0, 50}, kBack)->size(), 1u);

  radar().SetIsEnabled(false);
  Ref<QZRobot> found;
  EXPECT_EQ(radar().ScanAllRobotsInDetectArea({0, 0, 0}, kForward), nullptr);
  EXPECT_FALSE(radar().TryScanRobotInDetectArea(found));
  EXPECT_TRUE(radar().IsRobotInDetectArea(*enemy)) << "from the list left before it was switched off";
  EXPECT_TRUE(enemy->IsRobotReached(*self));
}

// Lasers' aims scan every frame: once a scan has made its room, the next takes no memory and finds the same robots.
TEST_F(RadarTest, AScanAfterTheFirstTakesNoMemory) {
  if (!engine::AllocationCount::Counts()) GTEST_SKIP() << "the sanitizers keep the allocator";
  Other("bot2", {0, 0, 3}, "EnemyPart", 0);
  Other("bot3", {1, 0, 6}, "PlayerPart", 1);
  RunFrames(2);
  RadarDetector probe;
  probe.Initialize(self->AIBotController(), 10.f, 90.f);
  const auto robotsFound = [](const RadarDetector::RobotList& list) {
    std::vector<QZRobot*> found;
    for (const auto& hit : list) found.push_back(hit.robot.get());
    return found;
  };
  const auto first = robotsFound(*probe.ScanAllRobotsInDetectArea({0, 0, 0}, kForward));
  ASSERT_EQ(first.size(), 2u);
  RunFrames(1);
  const RadarDetector::RobotList* again = nullptr;
  {
    const engine::AllocationCount count;
    again = probe.ScanAllRobotsInDetectArea({0, 0, 0}, kForward);
    EXPECT_EQ(count.made(), 0u);
  }
  EXPECT_EQ(robotsFound(*again), first);
}

TEST_F(RadarTest, ATimedPauseEndsByItselfUnlessTurnedOnFirst) {
  radar().DisableInDuration(2.f);
  RunSeconds(1.f);
  EXPECT_FALSE(radar().IsEnabled());
  RunSeconds(1.1f);
  EXPECT_TRUE(radar().IsEnabled());

  radar().DisableInDuration(2.f);
  RunSeconds(1.f);
  radar().SetIsEnabled(true);
  radar().SetIsEnabled(false);
  RunSeconds(1.5f);
  EXPECT_FALSE(radar().IsEnabled()) << "switched off by hand, the old schedule does not turn it back on";
}

TEST_F(RadarTest, TheObjectScanFindsComponentsOnTheBodyOrTheColliderAndFiltersThem) {
  const Ref<QZRobot> enemy = Other("bot2", {0, 0, 5}, "PlayerPart", 1);
  RunFrames(2);
  const auto chassis =
      radar().ScanAllObjectsInDetectArea<QZChassis>(LayerMask::Named({"PlayerPart"}), Triggers::Ignore);
  ASSERT_TRUE(chassis);
  ASSERT_FALSE(chassis->empty());
  EXPECT_EQ(chassis->front().component->Robot(), enemy);
  const auto none = radar().ScanAllObjectsInDetectArea<QZChassis>(LayerMask::Named({"PlayerPart"}), Triggers::Ignore,
                                                                  [](const Ref<QZChassis>&) { return false; });
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  radar().SetIsEnabled(false);
  EXPECT_FALSE(radar().ScanAllObjectsInDetectArea<QZChassis>(LayerMask::All(), Triggers::Ignore));
}

}  // namespace
}  // namespace qz
