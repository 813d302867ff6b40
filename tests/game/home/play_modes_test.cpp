/*
 * Taps the buttons of the play panel and checks which mode is stored, which events go out and what
 * the chooser does next. The fixture records four event codes as one string of text, so a single
 * comparison covers both which events came and their order. Medals and requirements are shared
 * content variables, which a test changes to lock or unlock a mode before it taps. The player
 * starts with 50 medals, too few for a battle at 120.
 */
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/boss_events.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_fight_streak_handle.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/home/home_events.h"
#include "game/home/mode_chooser_screen.h"
#include "game/home/mode_variable.h"
#include "game/home/play/play_mode_group.h"
#include "game/home/play/pvp_play_button.h"
#include "game/home/play/selecting_mode_ui_flow.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/packs/dock/qz_pack_dock_ui.h"

namespace qz {
namespace {

class PlayModes : public ModeChooserScreen {
 protected:
  // The listeners go in before the screen is spawned, so an event raised while it starts would
  // land in the trace too.
  void SetUp() override {
    EngineTest::SetUp();
    ears = Spawn("name: Ears");
    for (const auto code :
         {EnumValue(BattleBetEventCode::OnEnterBattle), EnumValue(BattleBetEventCode::OnBattleBetOpened),
          EnumValue(PlayModePopup::Enable), EnumValue(PlayModePopup::Disable)}) {
      GameEventHandler::AddActionEvent(code, ears.get(), [this, code](const EventParams& p) {
        // An event whose first parameter is an arena adds its guid, as in "OnEnterBattle:yard ";
        // one without adds just its name, as in "Enable ".
        trace += code.Name();
        if (const auto arena = p.Find<QZPvPArenaSO>(0)) trace += ":" + arena->guid();
        trace += " ";
      });
    }
    SpawnScreen(50.f);
  }
  void Tap(std::string_view name) { screen->FindChild(name)->Get<Button>()->Click(); }
  // Empties the trace as it returns it, so each check sees only the events since the last one.
  std::string Take() { return std::exchange(trace, ""); }

  Ref<SceneObject> ears;
  std::string trace;
};

TEST_F(PlayModes, TheStoredModeIsANumberAndAnythingUnknownReadsAsADuel) {
  EXPECT_EQ(Preferences::GetInt("ModeVariable-SaveMode", -1), 0);  // Created by the chooser's start.
  mode->SetGameMode(Mode::Boss);
  EXPECT_EQ(Preferences::GetInt("ModeVariable-SaveMode"), 2);
  // 7 is no known mode: it is stored as 99, and reading it back gives Normal.
  mode->SetGameMode(static_cast<Mode>(7));
  EXPECT_EQ(Preferences::GetInt("ModeVariable-SaveMode"), 99);
  EXPECT_EQ(mode->GameMode(), Mode::Normal);
}

TEST_F(PlayModes, ThePlayButtonEntersABattleInTheHighestArenaAndALockedModeOnlyTellsWhy) {
  // The stored mode is still a duel here, yet Play enters a battle and stores that mode. The arena
  // is yard, the only one in the ladder.
  Tap("Play");
  EXPECT_EQ(Take(), "OnEnterBattle:yard ");
  EXPECT_EQ(mode->GameMode(), Mode::Battle);

  mode->SetGameMode(Mode::Normal);
  group->ShowModeUI();
  EXPECT_EQ(Take(), "Enable ");
  Tap("Battle");  // 50 medals of 120.
  EXPECT_EQ(Take(), "");
  EXPECT_EQ(mode->GameMode(), Mode::Normal);
  // 120 is exactly the requirement, so reaching it is enough; it need not be passed.
  Content::Load<FloatVariable>("modes/medals")->SetValue(120);
  Tap("Battle");
  EXPECT_EQ(Take(), "OnBattleBetOpened ");
  EXPECT_EQ(mode->GameMode(), Mode::Battle);
  EXPECT_TRUE(group->isShowingModeUI);  // It stays under the screen it opened.
}

TEST_F(PlayModes, ThePlayButtonReportsTheScreenItWasPressedOn) {
  std::vector<EventParams> reports;
  GameEventHandler::AddActionEvent(LogFirebaseEventCode::PlayScreenReached, ears.get(),
                                   [&](const EventParams& p) { reports.push_back(p); });
  Tap("Play");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].TryGet<int>(0).value_or(-1), 0) << "no wins counted";
  EXPECT_EQ(reports[0].TryGet<std::string>(1).value_or(""), "locked") << "no boss fights in the chooser";
  EXPECT_EQ(reports[0].TryGet<std::string>(2).value_or(""), "0");
  EXPECT_EQ(reports[0].TryGet<std::string>(3).value_or(""), "locked") << "50 medals of 120";
  EXPECT_EQ(reports[0].TryGet<int>(4).value_or(-1), 120);
}

// Boss fights in a row count against one boss only while the player stays in boss mode: another mode chosen in the
// chooser starts them afresh.
TEST_F(PlayModes, EnteringAnotherModeStartsTheBossFightsInARowAfresh) {
  const auto streak = Content::Load<BossFightStreakHandle>("boss/ladder/streak");
  const auto chapter = streak->bossMapSO->chapterList.front();
  // Each call counts one more fight and returns the new count, so asking also advances it: the
  // second call gives 2, and the one after the battle is chosen gives 1 again.
  streak->GetStreakBoss(chapter);
  ASSERT_EQ(streak->GetStreakBoss(chapter), 2);
  // Without these medals the battle would stay locked and the tap would not change the mode.
  Content::Load<FloatVariable>("modes/medals")->SetValue(120);
  group->ShowModeUI();
  Tap("Battle");
  EXPECT_EQ(mode->GameMode(), Mode::Battle);
  EXPECT_EQ(streak->GetStreakBoss(chapter), 1);
}

TEST_F(PlayModes, ChoosingADuelPressesTheWinStreakBannerWithIt) {
  const Ref<SceneObject> banner = screen->FindChild("Banner");
  Content::Load<IntVariable>("modes/duel")->SetValue(100);  // Only the notice comes: no match is entered.
  group->ShowModeUI();
  Tap("Duel");
  // Caught in the middle of the press, at about 95% of full size; 0.25 s after the tap the banner
  // is back at 1.
  RunSeconds(0.05f);
  EXPECT_NEAR(banner->LocalScale().x, 0.95f, 0.01f);
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(banner->LocalScale().x, 1.f);
}

TEST_F(PlayModes, TheChooserComesBackAfterAMatchUnlessBoxesLand) {
  // The case with boxes runs first, while the chooser is still hidden, because the other case
  // leaves it showing.
  for (const bool boxesLand : {true, false}) {
    SelectingModeUIFlow::RunFlags().HasExitedSceneWithPlayModeUIShowing = true;
    QZPackDockUI::OnCheckFillAnimCompleted().Raise(boxesLand);
    EXPECT_EQ(group->isShowingModeUI, !boxesLand) << boxesLand;
    // Landing boxes use up the flag without showing the chooser; otherwise the chooser shows and
    // the flag stays set.
    EXPECT_EQ(SelectingModeUIFlow::RunFlags().HasExitedSceneWithPlayModeUIShowing, !boxesLand) << boxesLand;
  }
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

TEST_F(PlayModes, ALockedBattleButtonTellsTheMedalsItNeedsUntilTheyAreReached) {
  // This button stands apart from the screen's own but reads the same variables, so it also starts
  // with 50 medals of 120.
  const auto button = Spawn(R"(
    components:
      - Button
      - PvPPlayBattleModeButton:
          m_PlayButton: .
          m_RequiredNumOfMedalsToUnlockVariable: modes/battle
          m_HighestAchievedMedalsVariable: modes/medals
          unlockTrophyGroup: ./Lock
          lockedTrophyAmountTxt: ./Lock/Needs
          DescTxt: ./Desc
    children:
      - {name: Desc}
      - {name: Lock, children: [{name: Needs, components: [{Text: {text: "Needs {Value} medals"}}]}]})");
  RunFrames(1);
  EXPECT_TRUE(button->FindChild("Lock")->IsActiveSelf());
  EXPECT_FALSE(button->FindChild("Desc")->IsActiveSelf());
  EXPECT_EQ(button->FindChild("Lock/Needs")->Get<Text>()->text(), "Needs 120 medals");
  // No frame runs between this change and the checks, so the button has to react to the variable
  // itself and not wait for an update.
  Content::Load<FloatVariable>("modes/medals")->SetValue(130);
  EXPECT_FALSE(button->FindChild("Lock")->IsActiveSelf());
  EXPECT_TRUE(button->FindChild("Desc")->IsActiveSelf());
}

}  // namespace
}  // namespace qz
