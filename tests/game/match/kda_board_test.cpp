/*
 * Feeds the end-of-match board with robots, kills and match events, then reads back its texts, its
 * verdict and the currency balances. The board learns of the robots through OnModelSpawned and
 * fills itself on OnFinalRoundCompleted, so it has to exist before both, and a leave has to be
 * announced before the final round. The balances live in the CurrencyManager rather than in the
 * board, which lets a test compare what is shown with what is paid. Tests that go through several
 * cases destroy the fixture's board and spawn a new one per case.
 */
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_group.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/foundation_test.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/board/kda_ui_board.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/qz_robot.h"
#include "match_fixture.h"

namespace qz {
namespace {

// The two arenas have different prize pools, so the amount paid tells which one was used: first
// place is worth 960 in the highest arena but 150 in the one bet on. The assets load as
// test/board/ plus their name.
constexpr std::string_view kBoardArena = R"(
assets:
  medals: {is: CurrencySO, m_Key: BoardMedals, currencyType: Medal}
  coins: {is: CurrencySO, m_Key: BoardCoins}
  wallet: {is: CurrencyDictionarySO, m_InitialValue: {Medal: ./medals, Standard: ./coins}}
  mode: {is: ModeVariable, m_Key: BoardMode}
  arena:
    is: QZPvPArenaSO
    m_guid: board-arena
    m_ChosenModeVariable: ./mode
    m_ModeConfigs: {Battle: {m_MatchTime: 90, m_NumOfContestant: 8}}
    m_RewardItems:
      - CurrencyRewardModule: {currencyType: Standard, amount: 40}
      - CurrencyRewardModule: {currencyType: Medal, amount: 30}
    m_Punishments: [{CurrencyPunishmentModule: {m_CurrencyType: Medal, m_Amount: 25}}]
    m_PricePoolDistribute: [960, 550, 320, 160]
  # A lower arena bet on in the chooser: its battle pays from its own pool.
  bet:
    is: QZPvPArenaSO
    m_guid: board-bet
    m_ChosenModeVariable: ./mode
    m_ModeConfigs: {Battle: {m_MatchTime: 90, m_NumOfContestant: 8}}
    m_RewardItems: [{CurrencyRewardModule: {currencyType: Standard, amount: 80}}]
    m_PricePoolDistribute: [150, 90, 50.5, 25]
  highest: {is: CurrentHighestArenaVariable, m_InitialValue: ./arena}
)";

// Robots and seats grow together, so one index means the same contestant in both. Index 0 must be
// the local player, because FinishedMatch builds the end data from the first seat.
class KDABoardTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // The content has to be written first, as both spawns below refer to assets in it.
    WriteContent("data/test/board.yaml", kBoardArena);
    Spawn("components: [{CurrencyManager: {currencySODictionary: test/board/wallet}}]");
    board = Spawn("use: match/kda_board\nset: {KDAUIBoard.m_CurrentHighestArenaVariable: test/board/highest}")
                ->Get<KDAUIBoard>();
  }

  Ref<QZRobot> Robot(int team, int kills, bool local = false) {
    const auto robot = Spawn(fmt::format("components: [{{QZRobot: {{m_TeamId: {}}}}}]", team))->Get<QZRobot>();
    RunFrames(1);
    const auto seat = CreateAsset<PlayerInfoVariable>();
    seat->SetValue(std::make_shared<QZPlayerInfo>(
        std::make_shared<TestPersonalInfo>(fmt::format("r{}", robots.size()), local, 500.f), nullptr));
    // The seat and the kills are in place before the model event, so a listening board meets a
    // complete robot. The name uses the list's size before the robot is added, which makes the
    // first one r0.
    robot->SetInfo(seat);
    for (int i = 0; i < kills; ++i) robot->GetPlayerKDA()->AddKill();
    GameEventHandler::Invoke(RobotStatusEventCode::OnModelSpawned, robot, robot->object(), true);
    seats.push_back(seat);
    robots.push_back(robot);
    return robot;
  }

  /// The seats in `fallen` dropped out in that order; the last one standing, once alone, ranks first.
  std::shared_ptr<QZPvPMatch> FinishedMatch(std::string_view arena = "test/board/arena",
                                            const std::vector<int>& fallen = {}) {
    const auto match = QZPvPMatch::CreateMatch(Content::Load<QZPvPArenaSO>(arena), Mode::Battle, seats);
    for (const int seat : fallen) match->AddSurvivor(seats[seat]->value());
    // The last argument is false for every match made here, yet some tests expect victory and
    // others defeat, so the board's verdict cannot rest on it.
    match->EndRound(PvPMatch::CreateEndgameData(match, seats.front()->value(), false));
    return match;
  }

  std::string Text(std::string_view path) const {
    return board->object()->FindChild(path)->Get<engine::Text>()->text();
  }
  float Medals() const { return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Medal)->value(); }
  float Coins() const { return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard)->value(); }

  Ref<KDAUIBoard> board;
  std::vector<Ref<QZRobot>> robots;
  std::vector<Ref<PlayerInfoVariable>> seats;
};

// By kills this is a win, 5 + 2 against 1, so the defeat can only come from the leave event.
TEST_F(KDABoardTest, ASurrenderIsADefeatThatTakesNoMoreMedalsThanThePlayerHas) {
  Robot(1, 5, true);
  Robot(1, 2);
  Robot(2, 1);
  CurrencyManager::Instance()->AcquireWithoutLogEvent(CurrencyType::Medal, 10.f);
  GameEventHandler::Invoke(QZPvPEventCode::OnLeaveInMiddleOfMatch, nullptr, nullptr);
  GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, FinishedMatch());
  // Long enough for the board's one second wait and its 0.3 s fade.
  RunSeconds(1.5f);
  EXPECT_FALSE(board->IsVictory());
  EXPECT_EQ(Text("Header/Score"), "07 - 01");
  EXPECT_FALSE(board->object()->FindChild("Header/Win")->IsActiveSelf());
  EXPECT_EQ(Text("Reward/Medals/Amount"), "-10");  // the loss is 25, the balance 10
  EXPECT_FALSE(board->object()->FindChild("Reward/Place")->IsActiveSelf());
  EXPECT_EQ(Medals(), 0.f);
}

// The rivals have 4 + 2 = 6 kills and the team mate alone has 6, so the player's first kill
// already makes it 7 to 6 and every pass is a victory.
TEST_F(KDABoardTest, AWonBattleShowsAndPaysThePoolShareOfThePlayersPlaceInTheArenaBetOn) {
  const Ref<QZRobot> mine = Robot(1, 0, true);
  Robot(1, 6);
  Robot(2, 4);
  Robot(2, 2);
  DestroyNow(board->object());  // Each place gets a board of its own.
  // The place is the board's, by KDA among all robots, whatever the order of dropping out: last, third, first.
  int kills = 0;
  for (const auto& [killsOfMine, place, coins] :
       std::vector<std::tuple<int, int, std::string>>{{1, 4, "+25"}, {3, 3, "+50"}, {7, 1, "+150"}}) {
    SCOPED_TRACE(place);
    // The robots outlive the passes and kills are only ever added, so the wanted totals must rise
    // from pass to pass. Against 6, 4 and 2 kills, 1 puts the player fourth, 3 third and 7 first.
    for (; kills < killsOfMine; ++kills) mine->GetPlayerKDA()->AddKill();
    const float before = Coins();
    const auto shown =
        Spawn("use: match/kda_board\nset: {KDAUIBoard.m_CurrentHighestArenaVariable: test/board/highest}")
            ->Get<KDAUIBoard>();
    for (const Ref<QZRobot>& robot : robots) {
      GameEventHandler::Invoke(RobotStatusEventCode::OnModelSpawned, robot, robot->object(), true);
    }
    // The player is the last one standing in every pass, which would be first place by survival;
    // the expected fourth and third places show that the board does not use that order.
    const auto match = FinishedMatch("test/board/bet", {3, 2, 1});
    GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, match);
    RunSeconds(1.5f);
    ASSERT_TRUE(shown->IsVictory());
    EXPECT_EQ(shown->object()->FindChild("Reward/Coins/Amount")->Get<engine::Text>()->text(), coins);
    EXPECT_EQ(shown->object()->FindChild("Reward/Place")->Get<engine::Text>()->text(), fmt::format("TOP {}", place));
    EXPECT_EQ(fmt::format("+{}", Coins() - before), coins);  // 50.5 is booked, as it shows, halved to the even 50
    EXPECT_FALSE(shown->object()->FindChild("Reward/PoolPlaces")->IsActiveSelf());
    // A board left alive would hear the next pass's events as well.
    DestroyNow(shown->object());
    RunFrames(1);
  }
}

// The team wins 8 to 7, but the player's 0 kills are fifth of five and the pool has four shares.
// The arena's flat reward of 80 coins is not paid in its place.
TEST_F(KDABoardTest, AVictoryPlacedBelowThePaidPlacesSaysThatOnlyTheTopShareThePool) {
  Robot(1, 0, true);
  Robot(1, 8);
  Robot(2, 4);
  Robot(2, 2);
  Robot(2, 1);
  const float before = Coins();
  GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, FinishedMatch("test/board/bet", {4, 3, 2, 1}));
  RunSeconds(1.5f);
  ASSERT_TRUE(board->IsVictory());
  EXPECT_EQ(Text("Reward/Place"), "TOP 5");
  EXPECT_EQ(Text("Reward/Coins/Amount"), "+0");
  EXPECT_TRUE(board->object()->FindChild("Reward/PoolPlaces")->IsActiveSelf());
  EXPECT_EQ(Text("Reward/PoolPlaces"), "Only the top 4 share the prize pool.");
  EXPECT_EQ(Coins(), before);
}

TEST_F(KDABoardTest, ContinueTakesTapsOnlyOnceTheBoardIsWhollyShown) {
  Robot(1, 5, true);
  Robot(2, 1);
  GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, FinishedMatch());
  const auto button = board->object()->FindChild("ContinueButton")->Get<Button>();
  // This stops about half way through the fade, where the board can already be seen but must not
  // take a tap yet.
  RunSeconds(1.15f);  // A second's wait, then a fade of 0.3 s.
  EXPECT_GT(board->object()->Get<UiGroup>()->alpha(), 0.1f);
  EXPECT_FALSE(button->CanBeUsed());
  RunSeconds(0.3f);
  EXPECT_TRUE(button->CanBeUsed());
}

// r0 and r2 both have one kill, so their order below r1 can only come from the order of spawning.
TEST_F(KDABoardTest, RowsListEachTeamByKdaInSpawnOrderOnTies) {
  Robot(1, 1, true);
  Robot(1, 3);
  Robot(1, 1);
  Robot(2, 0);
  GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, FinishedMatch());
  RunSeconds(1.5f);
  EXPECT_EQ(Text("Blue/Row1/Name"), "r1");
  EXPECT_EQ(Text("Blue/Row2/Name"), "r0");
  EXPECT_EQ(Text("Blue/Row3/Name"), "r2");
  EXPECT_EQ(Text("Red/Row1/Name"), "r3");
  EXPECT_EQ(Text("Blue/Row1/Kills"), "3");
}

// By the kill rule a level score is the player's team's victory; the board says why, and only then.
TEST_F(KDABoardTest, ALevelScoreIsAVictoryAndTheBoardSaysWhy) {
  Robot(1, 2, true);
  Robot(1, 1);
  const Ref<QZRobot> rival = Robot(2, 3);
  DestroyNow(board->object());  // Each case gets a board of its own.
  // The player's team stays at 2 + 1 = 3 kills. Three for the rival is a level score and a
  // victory, the same score after leaving is a defeat, and four is a plain defeat. The rival's
  // kills cannot be taken back, so the cases must not go down.
  for (const auto& [rivalKills, surrender, victory] :
       std::vector<std::tuple<int, bool, bool>>{{3, false, true}, {3, true, false}, {4, false, false}}) {
    SCOPED_TRACE(testing::Message() << rivalKills << (surrender ? " after leaving" : ""));
    while (rival->GetPlayerKDA()->Kills < rivalKills) rival->GetPlayerKDA()->AddKill();
    const auto shown =
        Spawn("use: match/kda_board\nset: {KDAUIBoard.m_CurrentHighestArenaVariable: test/board/highest}")
            ->Get<KDAUIBoard>();
    for (const Ref<QZRobot>& robot : robots) {
      GameEventHandler::Invoke(RobotStatusEventCode::OnModelSpawned, robot, robot->object(), true);
    }
    if (surrender) GameEventHandler::Invoke(QZPvPEventCode::OnLeaveInMiddleOfMatch, nullptr, nullptr);
    GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, FinishedMatch());
    RunSeconds(1.5f);
    EXPECT_EQ(shown->IsVictory(), victory);
    const auto line = shown->object()->FindChild("Legend/Level");
    // Victory can stand for the line being shown because the only victory in the list is the level
    // one. A case won by more kills would need its own expectation.
    EXPECT_EQ(line->IsActive(), victory);
    if (victory) EXPECT_EQ(line->Get<engine::Text>()->text(), "Kills level: the tie goes to your team");
    DestroyNow(shown->object());
    RunFrames(1);
  }
}

// The ratio is blue over red in percent, and a zero on either side is taken as one: 5 to 0 gives 5
// / 1 = 500, 0 to 4 gives 1 / 4 = 25, and 0 to 0 gives 100.
TEST(KDABoard, TheKillRatioCountsNoKillsAsOne) {
  for (auto [blue, red, ratio] :
       std::vector<std::tuple<int, int, int>>{{0, 0, 100}, {5, 0, 500}, {0, 4, 25}, {3, 2, 150}}) {
    EXPECT_EQ(KDAUIBoard::KillRatio(blue, red), ratio);
  }
}

}  // namespace
}  // namespace qz
