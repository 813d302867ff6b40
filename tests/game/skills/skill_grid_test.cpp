/*
 * Opens the skills tab at a chosen medal count and checks the lock over it: at 60 medals it is up
 * and names the requirement, and at exactly the required number it is gone. The requirement is
 * read from content, so the tests follow it when it is tuned, as long as it stays above 60.
 */
#include "engine/text/text.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// The skills tab of the build screen, as shipped, for a player with the given best medals.
class SkillGrid : public EngineTest {
 protected:
  Ref<SceneObject> Open(float bestMedals) {
    // Set before the grid is spawned, so the grid finds this value when it starts.
    Content::Load<HighestAchievedPPrefFloatTracker>("trophy_road/best_medals")->SetValue(bestMedals);
    const Ref<SceneObject> root = Spawn("{canvas: 0, rect: fill, children: [{use: garage/skill_grid}]}");
    RunFrames();
    return root;
  }
};

TEST_F(SkillGrid, TheLockNamesTheMedalsStillNeeded) {
  const Ref<SceneObject> lock = Open(60)->FindDescendant("Lock");
  ASSERT_TRUE(lock && lock->IsActive());
  const std::string text = lock->FindDescendant("Text")->Get<Text>()->text();
  const int needed = Content::Load<IntVariable>("matchmaking/matchmaking/skills_unlock_at")->value();
  // A brace left in the text would mean that its placeholder was not filled in.
  EXPECT_EQ(text.find('{'), std::string::npos) << text;
  EXPECT_NE(text.find(fmt::format("{}", needed)), std::string::npos) << text;
}

TEST_F(SkillGrid, OpensOnceTheMedalsAreWon) {
  const int needed = Content::Load<IntVariable>("matchmaking/matchmaking/skills_unlock_at")->value();
  EXPECT_FALSE(Open(static_cast<float>(needed))->FindDescendant("Lock")->IsActive());
}

}  // namespace
}  // namespace qz
