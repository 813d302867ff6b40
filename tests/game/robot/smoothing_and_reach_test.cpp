#include <gtest/gtest.h>

#include "engine/navigation/arena_test.h"
#include "game/robot/driving/smoothing_buffers.h"
#include "game/robot/navigation/nav_mesh_helper.h"

namespace qz {
namespace {

TEST(SmoothingBuffers, EverySlotCountsAndTheNewestOverwritesTheOldest) {
  SmoothingFloatBuffer speeds(15, 10.f);
  EXPECT_FLOAT_EQ(speeds.GetAvg(), 10.f);
  speeds.Add(0.f);
  EXPECT_FLOAT_EQ(speeds.GetAvg(), 140.f / 15.f);

  SmoothingBoolBuffer votes(5, false, 0.8f);
  for (int i = 0; i < 3; ++i) votes.Add(true);
  EXPECT_FALSE(votes.Get());
  votes.Add(true);
  EXPECT_TRUE(votes.Get()) << "4 of 5 reach the threshold";
  // A reset keeps its place: the next sample goes to the fifth slot, so one true is one of five.
  votes.Reset();
  votes.Add(true);
  for (int i = 0; i < 3; ++i) votes.Add(true);
  EXPECT_TRUE(votes.Get());

  PositionBuffer positions(60, {0, 0, 0});
  for (int i = 1; i <= 59; ++i) positions.Add({float(i), 0, 0});
  EXPECT_EQ(positions.GetBuffer().front(), Vec3(0, 0, 0));
  positions.Add({60, 0, 0});
  EXPECT_EQ(positions.GetBuffer().front(), Vec3(1, 0, 0));
  EXPECT_EQ(positions.GetBuffer().back(), Vec3(60, 0, 0));
  EXPECT_EQ(positions.GetBuffer().size(), 60u);
}

class ReachTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    Block({0, 1, 6}, {40, 2, 1});  // a wall 6 units ahead of the middle, across the arena
    arena->Get<NavSurface>()->Build();
  }
};

TEST_F(ReachTest, ProbesRoundTheSourceAndKeepWhatAStraightDriveReaches) {
  std::vector<Vec3> points;
  // In the open: every one of 24 directions, the first straight ahead.
  EXPECT_TRUE(NavMeshHelper::TryGetReachablePointsFromSource({0, 0, -8}, kNoRotation, points, 15.f, 5.f));
  ASSERT_EQ(points.size(), 24u);
  EXPECT_LT(Distance(points[0], Vec3(0, 0, -3)), 1e-4f);
  EXPECT_EQ(NavMeshHelper::CalcNumOfReachablePoints({0, 0, -8}, kNoRotation, 45.f, 5.f), 8);
  EXPECT_EQ(NavMeshHelper::CalcNumOfReachablePoints({0, 0, -8}, kNoRotation, 50.f, 5.f), 8) << "rounded up";

  // Beside the wall, the half that points at it is cut off.
  const int nearWall = NavMeshHelper::CalcNumOfReachablePoints({0, 0, 4}, kNoRotation, 15.f, 5.f);
  EXPECT_GE(nearWall, 9);
  EXPECT_LE(nearWall, 15);

  // A filter that takes nothing, and a source off the mesh.
  const auto none = [](Vec3) { return false; };
  EXPECT_FALSE(NavMeshHelper::TryGetReachablePointsFromSource({0, 0, -8}, kNoRotation, points, 15.f, 5.f, none));
  EXPECT_TRUE(points.empty());
  EXPECT_EQ(NavMeshHelper::CalcNumOfReachablePoints({100, 0, 100}, kNoRotation, 15.f, 5.f), 0);
  const Ref<SceneObject> source = SceneObject::Create("Source");
  source->SetPosition({0, 0, -8});
  Vec3 point{1, 1, 1};
  EXPECT_FALSE(NavMeshHelper::TryGetRandomReachablePointFromSource(*source, point, 15.f, 5.f, none));
  EXPECT_EQ(point, kZero);
}

}  // namespace
}  // namespace qz
