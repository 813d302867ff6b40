/*
 * Follows the versus screen from the found opponent to the start of the match, and checks two of
 * its cards on their own. The fixture seats two players with the same robot stats and counts the
 * start events. A duel test first spawns the screen with Screen, then calls Prepare, which
 * announces the opponent and hands the match to the manager; after that the screen runs on time
 * alone, through a search of about three seconds and a countdown. Single-card tests spawn their
 * own small object instead.
 */
#include "engine/text/text.h"
#include "engine/ui/ui_group.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/home/mode_variable.h"
#include "game/items/item_so.h"
#include "game/items/item_variables.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/prematch/cards/qz_pvp_player_info_ui.h"
#include "game/match/prematch/cards/qz_pvp_stat_ui.h"
#include "game/match/prematch/cards/rps_bar_ui.h"
#include "game/match/prematch/qz_pvp_preparing_match_ui.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/progression/identity/player_info.h"
#include "game/progression/test_personal_info.h"

namespace qz {
namespace {

/// The shipped versus screen in a duel of two robots built alike.
class VersusScreenTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // Set before any screen is spawned; the battle test overwrites it before it calls Screen.
    Content::Load<ModeVariable>("arenas/chosen_mode")->SetGameMode(Mode::Normal);
    manager = Spawn(R"(
components:
  - QZPvPMatchManager:
      m_MatchPreparedEventCode: QZPvPEventCode.OnMatchPrepared
      m_MatchStartedEventCode: QZPvPEventCode.OnMatchStarted
)")
                  ->Get<QZPvPMatchManager>();
    // Only "me" begins with an m, so the flag passed with the name is true for the first seat and
    // false for the second. Both seats load the same stats asset, which is what makes every
    // compared value a tie.
    for (const char* name : {"me", "rival"}) {
      seats.push_back(CreateAsset<PlayerInfoVariable>());
      seats.back()->SetValue(
          std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>(name, name[0] == 'm'),
                                         Content::Load<QZRobotStatsSO>("parts/loadout/PlayerRobotStats")));
    }
    // The shared player variable gets the same info object as the first seat, though the seat
    // itself stays a separate variable.
    Content::Load<PlayerInfoVariable>("match/player_info")->SetValue(seats[0]->value());
    GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, [this] { ++started; });
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to be removed before the fixture is gone.
    GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchStarted, this);
    FoundationTest::TearDown();
  }

  // Stores the spawned screen in the field that Active and Text read, so call it before either of
  // them. Those two use the found child unchecked, so a path must name one that exists.
  Ref<SceneObject> Screen() {
    screen = Spawn("use: match/prematch/versus");
    RunFrames(1);
    return screen;
  }
  // Stands in for the search: the opponent is announced first, then the match with both seats is
  // prepared. The mode is always Normal, so a battle has to build its match by hand.
  void Prepare() {
    const auto arena = Content::Load<QZPvPArenaSO>("arenas/arenas/scrapyard");
    GameEventHandler::Invoke(QZPvPEventCode::OnOpponentFounded, arena, seats[1]);
    manager->PrepareMatch(QZPvPMatch::CreateMatch(arena, Mode::Normal, seats));
  }
  bool Active(std::string_view path) const { return screen->FindChild(path)->IsActive(); }
  std::string Text(std::string_view path) const { return screen->FindChild(path)->Get<engine::Text>()->text(); }

  Ref<QZPvPMatchManager> manager;
  std::vector<Ref<PlayerInfoVariable>> seats;
  Ref<SceneObject> screen;
  int started = 0;
};

TEST_F(VersusScreenTest, TheSearchRevealsTheRivalThenTheCountdownStartsTheMatch) {
  Screen();
  Prepare();
  RunFrames(1);
  EXPECT_TRUE(Active("Searching"));
  // The counter runs one ahead of the time passed: 0:01 after a frame, 0:03 after two seconds. At
  // about 3.1 seconds the search is over and the countdown begins.
  EXPECT_EQ(Text("Searching/Seconds"), "0:01");
  RunSeconds(2.f);
  EXPECT_EQ(Text("Searching/Seconds"), "0:03");
  RunSeconds(1.1f);
  EXPECT_FALSE(Active("Searching"));
  EXPECT_TRUE(Active("Rival/Name"));
  EXPECT_FALSE(Active("Rival/Unknown"));
  EXPECT_EQ(Text("Rival/Name/Label"), "rival");
  EXPECT_EQ(Text("Countdown"), "MATCH STARTS IN 3");
  EXPECT_EQ(Text("Reward/Amount"), "80");
  EXPECT_EQ(started, 0);
  RunSeconds(4.f);
  EXPECT_EQ(started, 1) << "3, 2, 1 and 0, a second each";
  RunSeconds(1.f);
  EXPECT_EQ(screen->Get<engine::UiGroup>()->alpha(), 0.f) << "the screen goes with the start";
}

TEST_F(VersusScreenTest, EqualStatsShowThePlayerPlainTheRivalHigherAndArrowsToTheRight) {
  Screen();
  Prepare();
  // Four seconds lie past the search, so the rival's values are on show by then.
  RunSeconds(4.f);
  for (const char* stat : {"Stats/Health", "Stats/Attack"}) {
    SCOPED_TRACE(stat);
    const std::string row(stat);
    EXPECT_TRUE(Active(row + "/Mine/Plain"));
    EXPECT_FALSE(Active(row + "/Mine/Higher"));
    EXPECT_TRUE(Active(row + "/Theirs/Higher"));
    EXPECT_FALSE(Active(row + "/Theirs/Plain"));
    EXPECT_TRUE(Active(row + "/Right/Arrow"));
    EXPECT_FALSE(Active(row + "/Left/Arrow"));
    // The two texts are compared with each other and not with a number, so the shipped stats can
    // change without breaking this test.
    EXPECT_EQ(Text(row + "/Mine/Plain"), Text(row + "/Theirs/Higher"));
  }
  EXPECT_EQ(Text("Strength/State"), "Even");
}

TEST_F(VersusScreenTest, APauseWhileTheMatchStartsIsReportedOnce) {
  Screen();
  int reports = 0;
  // The handler refers to a local counter, so it must be removed before the test returns, as the
  // last line does.
  GameEventHandler::AddActionEvent(DesignEvent::QuitCheck, this, [&reports] { ++reports; });
  Prepare();
  screen->Get<QZPvPPreparingMatchUI>()->OnPause(true);
  EXPECT_EQ(reports, 0) << "not while searching";
  // 3.5 seconds puts the screen in its countdown, where a pause counts; the resume that follows
  // must add nothing.
  RunSeconds(3.5f);
  screen->Get<QZPvPPreparingMatchUI>()->OnPause(true);
  screen->Get<QZPvPPreparingMatchUI>()->OnPause(false);
  EXPECT_EQ(reports, 1);
  GameEventHandler::RemoveActionEvent(DesignEvent::QuitCheck, this);
}

TEST_F(VersusScreenTest, InABattleTheScreenStaysOutOfTheWay) {
  Content::Load<ModeVariable>("arenas/chosen_mode")->SetGameMode(Mode::Battle);
  Screen();
  const auto arena = Content::Load<QZPvPArenaSO>("arenas/arenas/scrapyard");
  manager->PrepareMatch(QZPvPMatch::CreateMatch(arena, Mode::Battle, seats));
  RunSeconds(5.f);
  EXPECT_EQ(screen->Get<engine::UiGroup>()->alpha(), 0.f);
  EXPECT_FALSE(Active("Strength")) << "the strength bar leaves a battle";
  EXPECT_EQ(started, 0);
}

TEST_F(VersusScreenTest, AStatRowGivesEqualValuesBothTheHigherColour) {
  const auto row = Spawn(R"(
components: [{QZPvPStatUI: {playerStat: ./Mine:Text, opponentStat: ./Theirs:Text, higherStatColor: green, lowerStatColor: red}}]
children: [{name: Mine, text: {text: ""}}, {name: Theirs, text: {text: ""}}]
)")
                       ->Get<QZPvPStatUI>();
  const auto colour = [&](std::string_view side) {
    return row->object()->FindChild(side)->Get<engine::Text>()->color();
  };
  // Unlike the rows of the versus screen, a tie here favours neither side. When only the opponent
  // then rises to 200, the colours must part, so setting one value has to compare it with the
  // other again.
  row->SetPlayerStatValue(120.4f);
  row->SetOpponentStatValue(120.4f);
  EXPECT_EQ(colour("Mine"), colour("Theirs"));
  row->SetOpponentStatValue(200.f);
  EXPECT_NE(colour("Mine"), colour("Theirs"));
  EXPECT_EQ(row->object()->FindChild("Mine")->Get<engine::Text>()->text(), "120");
}

TEST_F(VersusScreenTest, TheChassisCardNamesTheChassisInUseWhenTheMatchIsPrepared) {
  const auto card = Spawn(R"(
components: [{QZPvPPlayerInfoUI: {m_RobotStatsOfMine: parts/loadout/PlayerRobotStats, m_NameText: ./Name:Text, m_FormText: ./Form:Text}}]
children: [{name: Name, text: {text: ""}}, {name: Form, text: {text: "Form {value}"}}]
)")
                        ->Get<QZPvPPlayerInfoUI>();
  // The chassis is chosen before the match is prepared and no frame runs afterwards, so the card
  // must read it during Prepare.
  Content::Load<ItemSOVariable>("parts/loadout/chassis")->SetValue(Content::Load<ItemSO>("parts/chassis/pip"));
  Prepare();
  EXPECT_EQ(card->object()->FindChild("Name")->Get<engine::Text>()->text(), "Pip");
  // The pattern must outlive the filling of the label, with {value} still in it, so that the card
  // can be filled again.
  EXPECT_EQ(card->formBlueprintText(), "Form {value}");
}

}  // namespace
}  // namespace qz
