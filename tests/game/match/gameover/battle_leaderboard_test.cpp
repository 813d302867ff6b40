/*
 * Checks when the battle leaderboard fills and what its rows say. The fixture builds a board with
 * one row for the player and three for the others, and a match of four seats. Tests drop seats out
 * one at a time, end the final round with a chosen time left, and read the visible rows back as
 * one string. The order of dropping out decides the ranks, so each test calls its helpers in that
 * order before it compares rows.
 */
#include "engine/text/text.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/board/battle_royale_leaderboard_row.h"
#include "game/match/board/battle_royale_leaderboard_ui.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/identity/player_info.h"
#include "game/progression/test_personal_info.h"
#include "gameover_fixture.h"

namespace qz {
namespace {

// One template serves all four rows. The names of the children matter: the row's component binds
// to them here, and the tests look up Name, Rank, Points, Coins and Medals by the same names.
constexpr std::string_view kRow = R"(
name: Row
components:
  - BattleRoyaleLeaderboardRow:
      m_RankingText: ./Rank:Text
      m_PlayerInfoUI: {m_PlayerNameText: ./Name:Text, m_NumOfTrophiesText: ./Points:Text}
      m_CoinsText: ./Coins:Text
      m_TrophiesText: ./Medals:Text
      m_DataSO: match/game_over/leaderboard
children:
  - {name: Rank, text: {text: ""}}
  - {name: Name, text: {text: ""}}
  - {name: Points, text: {text: ""}}
  - {name: Coins, text: {text: ""}}
  - {name: Medals, text: {text: ""}}
)";

class BattleLeaderboardTest : public GameOverTest {
 protected:
  void SetUp() override {
    GameOverTest::SetUp();
    WriteContent("templates/test/row.yaml", kRow);
    level = Spawn("components: [QZLevelController]")->Get<QZLevelController>();
    board = Spawn(R"(
components:
  - BattleRoyaleLeaderboardUI: {m_ContinueButton: ./Continue:Button, m_LocalPlayerRow: ./Rows/Mine, m_PlayerRows: [./Rows/Row1, ./Rows/Row2, ./Rows/Row3]}
children:
  - {name: Continue, components: [Button]}
  - name: Rows
    children:
      - {use: test/row, name: Mine}
      - {use: test/row, name: Row$(n), repeat: 3}
)")
                ->Get<BattleRoyaleLeaderboardUI>();
    // The position in this list is the seat index the tests use: 0 is B, 1 is A, 2 is C and 3 is
    // D. The comparison with 'A' makes A the local player, and each seat starts with 100 medals.
    for (const char* name : {"B", "A", "C", "D"}) {
      const auto seat = CreateAsset<PlayerInfoVariable>();
      seat->SetValue(
          std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>(name, name[0] == 'A', 100.f), nullptr));
      seats.push_back(seat);
    }
    match = QZPvPMatch::CreateMatch(arena, Mode::Battle, seats);
    RunFrames(1);
  }

  // The seat is recorded before the event is raised, so listeners already see the new order. The
  // first to drop out ranks last: after B, A and C, B is 4th, A 3rd, C 2nd, and D, still standing,
  // 1st.
  void Dies(int seat) {
    match->AddSurvivor(seats[seat]->value());
    GameEventHandler::Invoke(QZPvPEventCode::OnAnyPlayerDied, nullptr);
  }
  // The remaining time is set before the completion event, because the board's reaction depends on
  // it: with 20 seconds left it waits for a further death event, with 0 it fills at once. D is
  // passed as the winner in both cases.
  void FinalRound(int secondsLeft) {
    level->SetRemainingTime(secondsLeft);
    match->EndRound(PvPMatch::CreateEndgameData(match, seats[3]->value(), false));
    GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, match);
  }
  /// The shown rows from the top: each "name rank coins medals".
  std::string Rows() const {
    std::string shown;
    // Child order is the order on screen. The player's row is declared first, yet A is expected
    // third, so the string also proves that the rows are arranged by rank.
    const auto rows = board->object()->FindChild("Rows");
    for (int i = 0; i < rows->ChildCount(); ++i) {
      const auto row = rows->Child(i);
      // Hidden rows are skipped, so an unfilled board gives an empty string.
      if (!row->IsActiveSelf()) continue;
      const auto text = [&](std::string_view child) { return row->FindChild(child)->Get<engine::Text>()->text(); };
      shown += fmt::format("{} {} {} {}|", text("Name"), text("Rank"), text("Coins"), text("Medals"));
    }
    return shown;
  }

  Ref<QZLevelController> level;
  Ref<BattleRoyaleLeaderboardUI> board;
  std::vector<Ref<PlayerInfoVariable>> seats;
  std::shared_ptr<QZPvPMatch> match;
};

TEST_F(BattleLeaderboardTest, RowsFillFromTheDroppingOutOrderOnceTheFinalRoundIsOver) {
  Dies(0);  // B
  EXPECT_EQ(Rows(), "") << "a death before the final round fills nothing";
  Dies(1);  // A, the player
  Dies(2);  // C, which leaves D standing
  FinalRound(20);
  EXPECT_EQ(Rows(), "") << "the final round itself fills nothing while the clock still runs";
  // No seat is added here; the event alone, coming after the final round, makes the board fill.
  GameEventHandler::Invoke(QZPvPEventCode::OnAnyPlayerDied, nullptr);
  // Ranks 1 and 2 win: "+" and their prize; rank 3 and below lose medals only from rank 4, and 0 has no sign.
  EXPECT_EQ(Rows(), "D 1 +150 +60|C 2 +90 +30|A 3 -50 0|B 4 -25 -4|");
}

TEST_F(BattleLeaderboardTest, ABattleEndedByTheClockFillsTheBoardAtOnce) {
  Dies(0);
  Dies(1);
  // Recorded without the death event, so the board can fill only through the end of the final
  // round.
  match->AddSurvivor(seats[2]->value());  // the final round ranks the two left by health: D before C
  FinalRound(0);
  EXPECT_EQ(Rows(), "D 1 +150 +60|C 2 +90 +30|A 3 -50 0|B 4 -25 -4|")
      << "the clock's end was heard before the board listened";
}

TEST_F(BattleLeaderboardTest, ComputerContestantsShowThePlayersMedalsWithinATenth) {
  Dies(0);
  Dies(1);
  Dies(2);
  FinalRound(20);
  GameEventHandler::Invoke(QZPvPEventCode::OnAnyPlayerDied, nullptr);
  const auto points = [&](std::string_view row) {
    return std::stof(board->object()->FindChild(row)->FindChild("Points")->Get<engine::Text>()->text());
  };
  // The player's own medals are shown exactly; the others may differ by up to a tenth of 100,
  // hence 90 to 110.
  EXPECT_EQ(points("Rows/Mine"), 100.f);
  for (const char* row : {"Rows/Row1", "Rows/Row2", "Rows/Row3"}) {
    EXPECT_GE(points(row), 90.f);
    EXPECT_LE(points(row), 110.f);
  }
}

}  // namespace
}  // namespace qz
