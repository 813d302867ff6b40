#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/play/play_mode_group.h"
#include "game/tutorial/tutorial_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// The play panel's two buttons and a chooser with a duel, a battle and a boss entry, for a player who has played a
/// duel but not yet met the boss map.
class NewModeLessons : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("data/modes.yaml", R"(
assets:
  mode: {is: ModeVariable, m_Key: ModeVariable-SaveMode}
  medals: {is: FloatVariable, m_InitialValue: 200}
  boss: {is: IntVariable, m_InitialValue: 250}
  battle: {is: IntVariable, m_InitialValue: 0}
  highest: {is: CurrentHighestArenaVariable, m_TournamentSO: ./ladder}
  ladder: {is: QZPvPTournamentSO, m_Arenas: []}
  pvp: {is: PPrefBoolVariable, m_Key: test_pvp, m_InitialValue: true}
  boss_map: {is: PPrefBoolVariable, m_Key: test_boss_map}
  royal: {is: PPrefBoolVariable, m_Key: test_royal}
)");
    Spawn("use: messages/toast");
    ears = Spawn("name: Ears");
    for (const auto code : {EnumValue(FTUEEventCode::OnPlayBattleButton), EnumValue(FTUEEventCode::OnBossModeFTUE)}) {
      GameEventHandler::AddActionEvent(code, ears.get(), [this, code](const EventParams& p) {
        const auto lifted = p.Find<SceneObject>(0);
        trace += std::string(code.Name()) + ":" + (lifted ? lifted->name() : "-") + " ";
      });
    }
    screen = Spawn(R"(
      children:
        - {name: Play, components: [Button]}
        - {name: Modes, components: [Button]}
        - {name: Duel, components: [Button]}
        - {name: Battle, components: [Button]}
        - {name: Boss, components: [Button]}
        - name: Chooser
          group: {alpha: 0}
          components:
            - CanvasGroupVisibility: {_CanvasGroup: .}
            - PlayModeGroup:
                selectModeUI: .:CanvasGroupVisibility
                battleBtn: ../Play:Button
                modesBtn: ../Modes:Button
                listModesBtn: {Normal: ../Duel:Button, Battle: ../Battle:Button, Boss: ../Boss:Button}
                currentChosenModeVariable: modes/mode
                m_HighestAchievedMedalsVariable: modes/medals
                requiredNumOfMedalsToUnlockBossMode: modes/boss
                requiredNumOfMedalsToUnlockBattleMode: modes/battle
                highestArenaVariable: modes/highest
                pprefBoolFTUE_PVP: modes/pvp
                pPrefBoolBattleBossFightingUI: modes/boss_map
                pPrefBoolBattleRoyal: modes/royal)");
    RunFrames(1);
    group = screen->FindChild("Chooser")->Get<PlayModeGroup>();
  }

  Ref<SceneObject> ears, screen;
  Ref<PlayModeGroup> group;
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
