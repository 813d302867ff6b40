#include <gtest/gtest.h>

#include "engine/physics/physics_test.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/home/mode_variable.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/mode.h"
#include "game/stage/obstacles/pvp_stage_obstacle_spawner.h"
#include "game/stage/obstacles/traps/spike_trap.h"

namespace qz {
namespace {

class StageObstacleSpawnerTest : public engine::PhysicsTest {
 protected:
  static int SpikeTrapsUnder(const Ref<SceneObject>& root) {
    int count = 0;
    for (const Ref<SpikeTrap>& trap : FindAllInScenes<SpikeTrap>()) {
      for (Ref<SceneObject> at = trap->object(); at; at = at->Parent()) {
        if (at == root) ++count;
      }
    }
    return count;
  }
};

struct CountCase {
  Mode mode;
  const char* stage;
  int played;
  int traps;  ///< -1: more than one.
};

class StageObstaclesByMatchCount : public StageObstacleSpawnerTest, public testing::WithParamInterface<CountCase> {};

// The first arena's stages stay clean for a player's first two matches; from the third on they receive one of their
// layouts of spike traps, each on its own spot of the stage.
TEST_P(StageObstaclesByMatchCount, ShippedStagesReceiveTheirHazardsFromTheThirdMatchOn) {
  const CountCase c = GetParam();
  Content::Load<ModeVariable>("arenas/chosen_mode")->SetGameMode(c.mode);
  Content::Load<QZPvPArenaSO>("arenas/arenas/scrapyard")->SetTotalNumOfWonMatches(c.played);
  const Ref<SceneObject> stage = Spawn(fmt::format("use: stages/{}", c.stage));
  RunFrames(2);
  const Ref<PvPStageObstacleSpawner> spawner = stage->Get<PvPStageObstacleSpawner>();
  ASSERT_TRUE(spawner);
  EXPECT_EQ(static_cast<int>(spawner->ObstacleInstances().size()), SpikeTrapsUnder(stage));
  if (c.traps >= 0) {
    EXPECT_EQ(SpikeTrapsUnder(stage), c.traps);
  } else {
    EXPECT_GE(SpikeTrapsUnder(stage), 2);
  }
  // Each trap stands on a spot of the stage, where the layout put it.
  for (const Ref<SceneObject>& trap : spawner->ObstacleInstances()) {
    EXPECT_EQ(trap->Parent()->Parent()->name(), "ObstacleSpots");
    EXPECT_EQ(trap->Position(), trap->Parent()->Position());
  }
}

INSTANTIATE_TEST_SUITE_P(Scrapyard, StageObstaclesByMatchCount,
                         testing::Values(CountCase{Mode::Normal, "duel/scrapyard", 0, 0},
                                         CountCase{Mode::Normal, "duel/scrapyard", 1, 0},
                                         CountCase{Mode::Normal, "duel/scrapyard", 2, 2},
                                         CountCase{Mode::Battle, "scrapyard", 1, 0},
                                         CountCase{Mode::Battle, "scrapyard", 5, -1}));

// Entries that name a kind without obstacles or a spot that is not there are passed over, the others placed; a spot
// named twice takes two. A spawner without its lists places nothing, whatever the count.
TEST_F(StageObstacleSpawnerTest, BrokenEntriesArePassedOverAndMissingListsPlaceNothing) {
  WriteContent("data/test/layouts.yaml", R"(
assets:
  played: {is: IntVariable, m_InitialValue: 9}
  list: {is: ObstacleListSO, m_InitialValue: [parts/obstacles/spikes]}
  patterns:
    is: ObstaclePatternListSO
    currentChosenModeVariable: arenas/chosen_mode
    ObstaclePatternsNormalMode:
      - ObstaclePositions: [{Type: 7, PositionIndex: 0}, {Type: 0, PositionIndex: 5}, {Type: 0, PositionIndex: -1},
                            {Type: 0, PositionIndex: 1}, {Type: 0, PositionIndex: 1}]
)");
  Content::Load<ModeVariable>("arenas/chosen_mode")->SetGameMode(Mode::Normal);
  const Ref<SceneObject> stage = Spawn(R"(
components:
  - PvPStageObstacleSpawner:
      totalPlayedMatches: test/layouts/played
      obstacleListSO: test/layouts/list
      obstaclePatternListSO: test/layouts/patterns
      obstaclePositions: [./A, ./B]
children: [{name: A, position: [-5, 0, 0]}, {name: B, position: [5, 0, 0]}]
)");
  const Ref<SceneObject> bare = Spawn(R"(
components:
  - PvPStageObstacleSpawner: {totalPlayedMatches: test/layouts/played, obstacleListSO: test/layouts/list}
children: [{name: A}]
)");
  RunFrames(2);
  EXPECT_EQ(stage->FindChild("A")->ChildCount(), 0);
  EXPECT_EQ(stage->FindChild("B")->ChildCount(), 2);
  EXPECT_EQ(SpikeTrapsUnder(stage), 2);
  EXPECT_EQ(SpikeTrapsUnder(bare), 0);
}

}  // namespace
}  // namespace qz
