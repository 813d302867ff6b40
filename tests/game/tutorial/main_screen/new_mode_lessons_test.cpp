#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/home/mode_chooser_screen.h"
#include "game/tutorial/tutorial_events.h"

namespace qz {
namespace {

/// The play panel for a player who has played a duel but not yet met the boss map.
class NewModeLessons : public ModeChooserScreen {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ears = Spawn("name: Ears");
    for (const auto code : {EnumValue(FTUEEventCode::OnPlayBattleButton), EnumValue(FTUEEventCode::OnBossModeFTUE)}) {
      GameEventHandler::AddActionEvent(code, ears.get(), [this, code](const EventParams& p) {
        const auto lifted = p.Find<SceneObject>(0);
        trace += std::string(code.Name()) + ":" + (lifted ? lifted->name() : "-") + " ";
      });
    }
    SpawnScreen(200.f);
  }

  Ref<SceneObject> ears;
  std::string trace;
};

TEST_F(NewModeLessons, BossModeLiftsTheButtonThatOpensTheChooserThenTheBossEntry) {
  Content::Load<FloatVariable>("modes/medals")->SetValue(249.f);
  EXPECT_EQ(trace, "");
  Content::Load<FloatVariable>("modes/medals")->SetValue(250.f);
  // Never the play button, which would start a battle and leave the lesson open for good.
  EXPECT_EQ(trace, "OnPlayBattleButton:Modes ");
  trace.clear();
  group->ShowModeUI();
  // The boss entry is lifted once nothing has covered it for a moment.
  RunFrames(30);
  EXPECT_EQ(trace, "OnPlayBattleButton:- OnBossModeFTUE:Boss ");
}

TEST_F(NewModeLessons, AChooserWithoutABossEntryTeachesNoBossMode) {
  screen->FindChild("Boss")->SetActive(false);
  DestroyNow(screen->FindChild("Boss"));
  RunFrames(1);
  Content::Load<FloatVariable>("modes/medals")->SetValue(300.f);
  group->ShowModeUI();
  EXPECT_EQ(trace, "");
}

}  // namespace
}  // namespace qz
