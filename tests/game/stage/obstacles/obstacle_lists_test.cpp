/*
 * Checks how obstacles are picked at random by game mode and kind, and how a spawner clones its
 * templates over time. The list tests read assets from a small content file written during set-up,
 * so it must exist before the first load. The spawner test builds its own scene and tells the
 * copies apart by their collider radius.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_test.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/scene/scene.h"
#include "game/home/mode_variable.h"
#include "game/match/mode.h"
#include "game/stage/obstacles/obstacle_lists.h"
#include "game/stage/obstacles/obstacle_spawner.h"

namespace qz {
namespace {

class ObstacleListsTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // Each mode has a single layout and each kind a single obstacle, so the random picks below
    // have one possible result.
    WriteContent("data/test/obstacles.yaml", R"(
assets:
  mode: {is: ModeVariable, m_Key: TestObstacleMode}
  spikes: {is: QZObstaclePartSO, obstacleType: 0}
  hammer: {is: QZObstaclePartSO, obstacleType: 1}
  list: {is: ObstacleListSO, m_InitialValue: [./spikes, ./hammer]}
  patterns:
    is: ObstaclePatternListSO
    currentChosenModeVariable: ./mode
    ObstaclePatternsNormalMode: [{ObstaclePositions: [{Type: 0, PositionIndex: 0}]}]
    ObstaclePatternsBattleMode: [{ObstaclePositions: [{Type: 1, PositionIndex: 2}, {Type: 5, PositionIndex: 1}]}]
)");
  }
};

// Normal matches draw the normal layouts; every other mode the battle ones. A kind without obstacles gives none.
TEST_F(ObstacleListsTest, PatternsFollowTheChosenModeAndObstaclesTheirKind) {
  const auto mode = Content::Load<ModeVariable>("test/obstacles/mode");
  const auto patterns = Content::Load<ObstaclePatternListSO>("test/obstacles/patterns");
  for (const auto& [chosen, firstType] : {std::pair{Mode::Normal, 0}, {Mode::Battle, 1}, {Mode::Boss, 1}}) {
    // The pattern list refers to this same asset as its chosen mode, so setting it here steers the
    // next draw.
    mode->SetGameMode(chosen);
    const auto pattern = patterns->GetRandomPattern();
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->ObstaclePositions.at(0).Type, firstType) << EnumName(chosen);
  }
  const auto list = Content::Load<ObstacleListSO>("test/obstacles/list");
  EXPECT_EQ(list->GetRandomObstacle(1), Content::Load<QZObstaclePartSO>("test/obstacles/hammer"));
  // Kind 5 appears in the battle layout but no listed obstacle has it, so the pick comes back
  // null.
  EXPECT_FALSE(list->GetRandomObstacle(5));
}

// A spawner copies its templates in turn, every frame when it has no wait, after its first delay.
TEST_F(ObstacleListsTest, ASpawnerCopiesItsTemplatesInTurn) {
  Spawn(R"(
components: [{ObstacleSpawner: {obstacles: [./A, ./B, ./C], delay: 1}}]
children:
  - {name: A, components: [{SphereCollider: {radius: 1, trigger: true}}]}
  - {name: B, components: [{SphereCollider: {radius: 2, trigger: true}}]}
  - {name: C, components: [{SphereCollider: {radius: 3, trigger: true}}]}
)");
  RunSeconds(0.9f);
  EXPECT_TRUE(FindAllInScenes<SphereCollider>().empty()) << "the templates wait, unseen";
  std::vector<float> radii;
  while (radii.size() < 4) {
    RunFrames(1);
    const auto copies = FindAllInScenes<SphereCollider>();
    // A frame adds at most one radius, read from the last collider found, which is taken to be the
    // newest copy.
    if (copies.size() > radii.size()) radii.push_back(copies.back()->radius());
  }
  // The fourth radius is 1 again: after C the spawner wraps round to A.
  EXPECT_EQ(radii, (std::vector<float>{1.f, 2.f, 3.f, 1.f}));
}

}  // namespace
}  // namespace qz
