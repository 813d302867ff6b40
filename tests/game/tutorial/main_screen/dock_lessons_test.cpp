/*
 * Writes small flag assets, spawns a dock whose lesson components read them, then checks which
 * buttons work and which hands show after events and presses. The order matters in the dock cases:
 * WriteFlags comes before SpawnDock, because the spawned components name those assets by path.
 * Presses of the Main entry are simulated through its event rather than a click. Lesson events
 * that the components send out are gathered as text in a shared trace, which a test takes and
 * empties step by step.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/dock/docker_controller.h"
#include "game/home/home_events.h"
#include "game/tutorial/main_screen/ftue_dock_pieces.h"
#include "game/tutorial/main_screen/ftue_main_button.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
#include "game/tutorial/tutorial_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// The dock's Main, build and shop entries with the Main entry's lesson piece, a play button and a trophy-road way in.
class DockLessons : public EngineTest {
 protected:
  // Listens for three lesson events on behalf of the Ears object and appends each as its code's
  // name, a slash, the number of parameters and a space. A Block sent with two parameters reads
  // "Block/2 ", so the tests can tell a start from an end by the count alone.
  void SetUp() override {
    EngineTest::SetUp();
    ftue = Content::Load<BCFTUESO>("tutorial/bc_ftue");
    ears = Spawn("name: Ears");
    for (const auto code : {EnumValue(BCFTUEBlockAction::Block), EnumValue(BCFTUEBlockAction::Unblock),
                            EnumValue(FTUEEventCode::OnPreludeDoMission_FTUE)}) {
      GameEventHandler::AddActionEvent(code, ears.get(), [this, code](const EventParams& p) {
        trace += std::string(code.Name()) + "/" + std::to_string(p.size()) + " ";
      });
    }
  }
  // Fills in the three flags that place the player in the lesson sequence; doubled braces are
  // literal ones for fmt. step_1 starts as true and step_2 is given no initial value, which is the
  // state the step button's test needs.
  void WriteFlags(bool equip, bool upgrade, bool pvp) {
    WriteContent("data/test/lessons.yaml", fmt::format(R"(
is: PPrefBoolVariable
assets:
  equip: {{m_Key: test_equip, m_InitialValue: {}}}
  upgrade: {{m_Key: test_upgrade, m_InitialValue: {}}}
  pvp: {{m_Key: test_pvp, m_InitialValue: {}}}
  step_1: {{m_Key: test_step_1, m_InitialValue: true}}
  step_2: {{m_Key: test_step_2}}
)",
                                                       equip, upgrade, pvp));
  }
  // Builds the whole dock from flags that must already be written. Paths are relative to the
  // object holding the component: ./Hand is its own child and ../Build:Button is the Button on a
  // sibling. Main gets no dockerController here, unlike the bar in the home tab test.
  void SpawnDock() {
    dock = Spawn(R"(
canvas: 0
rect: fill
children:
  - {name: Shop, rect: {size: 200}, components: [Button]}
  - name: Main
    rect: {size: 200}
    components:
      - Button
      - FTUEMainButton:
          ftueHand: ./Hand
          FTUE_PVP: test/lessons/pvp
          FTUE_Upgrade: test/lessons/upgrade
          FTUE_Equip: test/lessons/equip
          characterButton: ../Build:Button
          mainButton: .:Button
          shopButton: ../Shop:Button
          m_FTUEHandle_1: ./ShooterHand
          m_BCFTUESO: tutorial/bc_ftue
    children: [{name: Hand, active: false}, {name: ShooterHand, active: false}]
  - {name: Build, rect: {size: 200}, components: [Button]}
  - name: Play
    components: [{FTUEPvpButton: {ftueHand: ./Hand, FTUE_Equip: test/lessons/equip, FTUE_Upgrade: test/lessons/upgrade, FTUE_PVP: test/lessons/pvp}}]
    children: [{name: Hand, active: false}]
  - {name: Road, components: [{FTUETrophyRoad: {FTUE_PVP: test/lessons/pvp}}]}
  - name: Mark
    components:
      - Button
      - FTUEStep: {_ftuesStep_1: test/lessons/step_1, _ftuesStep_2: test/lessons/step_2, _handFtue: ./Hand}
    children: [{name: Hand}]
  - {name: Cell, rect: {size: 100}}
)");
    // Lets the components live through one frame, so the tests read the state they settle on and
    // not the one written in the template.
    RunFrames(1);
    main = dock->FindChild("Main")->Get<FTUEMainButton>();
  }
  // Reads whether the Button component is enabled, which is not the same as interactable(), the
  // property the highlight test looks at.
  bool Works(std::string_view entry) const { return dock->FindChild(entry)->Get<Button>()->IsEnabled(); }
  // Looks only at the object's own active flag, so a hidden parent does not change the answer.
  bool Shows(std::string_view path) const { return dock->FindChild(path)->IsActiveSelf(); }
  static void PressMain() { GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonMain); }
  // Returns the trace and empties it in one go, so each expectation covers just the events since
  // the previous Take().
  std::string Take() { return std::exchange(trace, ""); }

  Ref<BCFTUESO> ftue;
  Ref<SceneObject> ears, dock;
  Ref<FTUEMainButton> main;
  std::string trace;
};

TEST_F(DockLessons, MainAndShopStayShutUntilTheFirstEquipAndUpgrade) {
  // Equip done and upgrade not: the player still belongs on the build screen, so only that entry
  // works.
  WriteFlags(true, false, false);
  SpawnDock();
  EXPECT_FALSE(Works("Main"));
  EXPECT_FALSE(Works("Shop"));
  EXPECT_TRUE(Works("Build"));

  // The upgrade is done: home is the way, and the build entry rests.
  GameEventHandler::Invoke(FTUEEventCode::OnFinishUpgradeFTUE);
  EXPECT_TRUE(Works("Main"));
  EXPECT_FALSE(Works("Build"));
  EXPECT_TRUE(Shows("Main/Hand"));
  PressMain();
  EXPECT_FALSE(Shows("Main/Hand"));
  EXPECT_FALSE(Shows("Road")) << "the trophy road steps aside before the first duel";
}

TEST_F(DockLessons, AfterTheFirstDuelEveryEntryWorksFromTheFirstFrameAndNoHandShows) {
  // With all three flags set no lesson is left for these entries, so pressing Main must neither
  // bring out the play hand nor hide the road.
  WriteFlags(true, true, true);
  SpawnDock();
  EXPECT_TRUE(Works("Main"));
  EXPECT_TRUE(Works("Shop"));
  EXPECT_TRUE(Works("Build"));
  PressMain();
  EXPECT_FALSE(Shows("Play/Hand"));
  EXPECT_TRUE(Shows("Road"));
}

TEST_F(DockLessons, BetweenUpgradeAndFirstDuelPressingMainPointsAtPlay) {
  WriteFlags(true, true, false);
  SpawnDock();
  EXPECT_FALSE(Works("Build")) << "the Main tab is not the selected one: the hand shows the way home";
  EXPECT_TRUE(Shows("Main/Hand"));
  PressMain();
  EXPECT_TRUE(Shows("Play/Hand"));
}

TEST_F(DockLessons, BetweenUpgradeAndFirstDuelARestartOnTheHomeTabShowsNoHandAndLeavesTheBuildEntryWorking) {
  WriteFlags(true, true, false);
  // Set before the spawn, so the bar already finds Main selected in its first frame. With the same
  // flags but no such selection, the previous test sees the hand and a resting build entry.
  QZDockController::s_CurrentSelectedButtonType() = ButtonType::Main;
  const auto bar = Spawn(R"(
components: [QZDockController]
children:
  - name: Home
    components:
      - Button
      - {DockerButton: {buttonType: Main}}
      - {FTUEMainButton: {ftueHand: ./Hand, FTUE_PVP: test/lessons/pvp, FTUE_Upgrade: test/lessons/upgrade, FTUE_Equip: test/lessons/equip, dockerController: ..:QZDockController, characterButton: ../Build:Button, mainButton: .:Button}}
    children: [{name: Hand, active: false}]
  - {name: Build, components: [Button, {DockerButton: {buttonType: Character}}]}
)");
  RunFrames(1);
  EXPECT_FALSE(bar->FindChild("Home/Hand")->IsActiveSelf());
  EXPECT_TRUE(bar->FindChild("Build")->Get<Button>()->IsEnabled());
}

TEST_F(DockLessons, TheShooterUpgradeLessonLiftsMainUntilItIsPressed) {
  WriteFlags(true, true, true);
  SpawnDock();
  main->FTUE2ndMath();
  EXPECT_EQ(Take(), "");  // the upgrade lesson is not done yet

  // This flag opens the lesson: the same call that sent nothing above now sends Block with two
  // parameters and shows the shooter hand.
  ftue->FTUEOpenInfoPopup->SetValue(true);
  main->FTUE2ndMath();
  EXPECT_EQ(Take(), "Block/2 ");
  EXPECT_TRUE(Shows("Main/ShooterHand"));
  PressMain();
  EXPECT_EQ(Take(), "Unblock/1 ");
  EXPECT_FALSE(Shows("Main/ShooterHand"));

  // Once the second match is marked as started, neither the call nor the press sends anything,
  // though the earlier flag is still set.
  ftue->FTUEStart2ndMatch->SetValue(true);
  main->FTUE2ndMath();
  PressMain();
  EXPECT_EQ(Take(), "");
}

TEST_F(DockLessons, TheMissionHintLiftsTheCellUntilTheNextPressOfMainOnly) {
  WriteFlags(true, true, true);
  SpawnDock();
  const auto cell = dock->FindChild("Cell");
  // Showing the hint sends its event with two parameters and clearing it sends the same code with
  // none, so listeners tell them apart by count.
  main->ShowDoMissionFTUE(cell);
  EXPECT_EQ(Take(), "OnPreludeDoMission_FTUE/2 ");
  // The cell had no canvas in the template; the hint adds one to lift it, and the next press of
  // Main has to take it away again.
  ASSERT_TRUE(cell->Get<Canvas>());
  EXPECT_EQ(cell->Get<Canvas>()->sortingOrder(), 9000);
  EXPECT_TRUE(Shows("Main/Hand"));
  PressMain();
  EXPECT_EQ(Take(), "OnPreludeDoMission_FTUE/0 ");
  EXPECT_FALSE(cell->Get<Canvas>());
  // A second press must stay silent, which shows that the hint was dropped by the first one and
  // does not react to every press.
  PressMain();
  EXPECT_EQ(Take(), "");
}

TEST_F(DockLessons, AStepButtonPointsWhileItsFirstFlagIsDoneAndItsSecondIsNot) {
  WriteFlags(true, true, true);
  SpawnDock();
  EXPECT_TRUE(Shows("Mark/Hand"));
  // The click records the second step in the flag asset itself, not just in the button.
  dock->FindChild("Mark")->Get<Button>()->Click();
  EXPECT_TRUE(Content::Load<PPrefBoolVariable>("test/lessons/step_2")->value());
  // Rebuilds the dock without writing the flags again, so the new button reads the step just
  // recorded and keeps its hand hidden, although the template has the hand active.
  DestroyNow(dock);
  SpawnDock();
  EXPECT_FALSE(Shows("Mark/Hand"));
}

TEST_F(DockLessons, AHighlightLiftsItsObjectForAMomentDuringTheFirstEquipUnlessItIsACard) {
  // The equip flag has to be false here, since the highlight works only before the first equip.
  WriteFlags(false, false, false);
  const auto screen = Spawn(R"(
canvas: 0
children:
  - {name: Lifted, components: [MultiImageButton, {FTUEHighLightUI: {FTUE_Equip: test/lessons/equip}}]}
  - {name: Card, components: [{FTUEHighLightUI: {isCard: true, FTUE_Equip: test/lessons/equip}}]}
)");
  const auto lifted = screen->FindChild("Lifted");
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonCharacter);
  ASSERT_TRUE(lifted->Get<Canvas>());
  EXPECT_EQ(lifted->Get<Canvas>()->sortingOrder(), 11);
  EXPECT_FALSE(screen->FindChild("Card")->Get<Canvas>());
  // Long enough for the lift to run out: the added canvas is gone, and the button is left not
  // interactable.
  RunSeconds(2.6f);
  EXPECT_FALSE(lifted->Get<Canvas>());
  EXPECT_FALSE(lifted->Get<Button>()->interactable());

  // With the equip done, the next press makes the highlight remove its own component instead of
  // lifting; the frame that follows gives the removal time to happen.
  Content::Load<PPrefBoolVariable>("test/lessons/equip")->SetValue(true);
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonCharacter);
  RunFrames(1);
  EXPECT_FALSE(lifted->Get<FTUEHighLightUI>());
  EXPECT_FALSE(lifted->Get<Canvas>());
}

}  // namespace
}  // namespace qz
