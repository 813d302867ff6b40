/*
 * Presses the surrender button in a small level of two competitors and answers the message box it
 * brings up, then looks at the level, the player's health and the leave event. The fixture spawns
 * the box and the button but does not start the level, so a test can try an answer on either side
 * of StartLevel.
 */
#include "engine/ui/controls/button.h"
#include "game/framework/messages/message_manager.h"
#include "game/match/hud/pvp_surrender_button.h"
#include "game/match/match_fixture.h"

namespace qz {
namespace {

class SurrenderTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    box = Spawn("use: messages/message_box");
    surrender = Spawn("components: [Button, PvPSurrenderButton]")->Get<PvPSurrenderButton>();
    me = Join("me", 100);
    Join("a", 50);
  }

  // Both presses are real button clicks, each followed by 0.6 s so that the box can react before
  // the next step. "Positive" is the answer that keeps playing, "Negative" the one that leaves.
  void Answer(const char* button) {
    surrender->object()->Get<Button>()->Click();
    RunSeconds(0.6f);
    box->FindDescendant(button)->Get<Button>()->Click();
    RunSeconds(0.6f);
  }

  Ref<SceneObject> box;
  Ref<PvPSurrenderButton> surrender;
  Ref<Competitor> me;
};

TEST_F(SurrenderTest, KeepPlayingChangesNothingAndLeaveDefeatsAStartedLevel) {
  StartLevel();
  Answer("Positive");
  EXPECT_FALSE(level->IsLevelEnded());
  EXPECT_EQ(me->Health(), 100.f);
  Answer("Negative");
  EXPECT_TRUE(level->IsLevelEnded());
  EXPECT_FALSE(level->IsVictory());
  EXPECT_EQ(me->Health(), 0.f);
}

TEST_F(SurrenderTest, OnlyALeaveFromAStartedFightIsToldToTheMatch) {
  Spawn("components: [QZPvPMatchManager]");
  int leaves = 0;
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnLeaveInMiddleOfMatch, level.get(), [&] { ++leaves; });
  Answer("Negative");
  EXPECT_EQ(leaves, 0);
  EXPECT_FALSE(level->IsLevelEnded());
  EXPECT_EQ(me->Health(), 100.f);
  // The same answer is given again, so the start of the level is the one thing that differs
  // between no leave and one.
  StartLevel();
  Answer("Negative");
  EXPECT_EQ(leaves, 1);
  EXPECT_TRUE(level->IsLevelEnded());
}

}  // namespace
}  // namespace qz
