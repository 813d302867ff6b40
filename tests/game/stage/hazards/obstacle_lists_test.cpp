/*
 * Checks how obstacle data turns into hazards on a stage. A pattern, chosen by game mode, pairs
 * kinds with numbered spots; an obstacle list gives a random obstacle of a kind; the spawners put
 * copies into the scene. The cases write small assets to a content file or spawn a scene from
 * text, then load assets by path. Loaded assets are shared, so setting the mode or the match count
 * here is seen by whatever refers to it.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_test.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/scene/scene.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/home/mode_variable.h"
#include "game/match/mode.h"
#include "game/robot/body/qz_part.h"
#include "game/stage/obstacles/obstacle_lists.h"
#include "game/stage/obstacles/obstacle_spawner.h"
#include "game/stage/obstacles/pvp_stage_obstacle_spawner.h"

namespace qz {
namespace {

class ObstacleListsTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // One obstacle of each kind and one pattern for each mode, so the random picks have a single
    // possible outcome.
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
  // The first entry's type tells the layouts apart: 0 is the normal one, 1 the battle one. Boss
  // has no list of its own and falls to battle.
  for (const auto& [chosen, firstType] : {std::pair{Mode::Normal, 0}, {Mode::Battle, 1}, {Mode::Boss, 1}}) {
    mode->SetGameMode(chosen);
    const auto pattern = patterns->GetRandomPattern();
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->ObstaclePositions.at(0).Type, firstType) << EnumName(chosen);
  }
  const auto list = Content::Load<ObstacleListSO>("test/obstacles/list");
  EXPECT_EQ(list->GetRandomObstacle(1), Content::Load<QZObstaclePartSO>("test/obstacles/hammer"));
  // The battle pattern asks for kind 5, which the list lacks, so callers must be ready for an
  // empty result.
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
  // Just short of the 1 s delay, so neither a template nor a copy may be found yet.
  RunSeconds(0.9f);
  EXPECT_TRUE(FindAllInScenes<SphereCollider>().empty()) << "the templates wait, unseen";
  std::vector<float> radii;
  while (radii.size() < 4) {
    RunFrames(1);
    const auto copies = FindAllInScenes<SphereCollider>();
    // Copies stay in the scene, so a larger count means a new one, found at the back. Its radius
    // tells which template it came from.
    if (copies.size() > radii.size()) radii.push_back(copies.back()->radius());
  }
  // The fourth copy is of A again: after the last template the turn goes back to the first.
  EXPECT_EQ(radii, (std::vector<float>{1.f, 2.f, 3.f, 1.f}));
}

// From the third match on, the stage gets a layout's hazards on its numbered spots: a spot whose kind has no hazard
// stays empty, and the first two matches have none.
TEST_F(ObstacleListsTest, TheStageSpawnerPlacesALayoutFromTheThirdMatchOn) {
  // Kind 0 goes to spot 2; kind 7, which the list lacks, to spot 0. The pattern list names no mode
  // variable here, and the normal layout is used.
  WriteContent("data/test/stage_obstacles.yaml", R"(
assets:
  played: {is: IntVariable}
  spikes: {is: QZObstaclePartSO, obstacleType: 0, m_ItemModules: {QZPartModelTemplateItemModule: stages/hazards/spike_trap}}
  list: {is: ObstacleListSO, m_InitialValue: [./spikes]}
  patterns:
    is: ObstaclePatternListSO
    ObstaclePatternsNormalMode: [{ObstaclePositions: [{Type: 0, PositionIndex: 2}, {Type: 7, PositionIndex: 0}]}]
)");
  const auto played = Content::Load<IntVariable>("test/stage_obstacles/played");
  constexpr std::string_view kStage = R"(
components:
  - PvPStageObstacleSpawner:
      totalPlayedMatches: test/stage_obstacles/played
      obstacleListSO: test/stage_obstacles/list
      obstaclePatternListSO: test/stage_obstacles/patterns
      obstaclePositions: [./Spot0, ./Spot1, ./Spot2]
children: [{name: Spot0}, {name: Spot1}, {name: Spot2, position: [5, 0, 0]}]
)";
  // The variable counts matches already played, so 1 means the second match is on and 2 the third.
  played->SetValue(1);
  const Ref<SceneObject> early = Spawn(kStage);
  RunFrames(1);
  EXPECT_TRUE(early->Get<PvPStageObstacleSpawner>()->ObstacleInstances().empty());
  // Set before the second stage is spawned, as the spawner reads the count when it starts.
  played->SetValue(2);
  const Ref<SceneObject> stage = Spawn(kStage);
  RunFrames(1);
  const auto& made = stage->Get<PvPStageObstacleSpawner>()->ObstacleInstances();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->Parent(), stage->FindChild("Spot2"));
  EXPECT_EQ(made[0]->Get<QZPart>()->PartSO(), Content::Load<QZObstaclePartSO>("test/stage_obstacles/spikes"));
  // Kind 7 was meant for this spot; finding no obstacle must leave it empty without stopping the
  // rest of the layout.
  EXPECT_EQ(stage->FindChild("Spot0")->ChildCount(), 0);
}

}  // namespace
}  // namespace qz
