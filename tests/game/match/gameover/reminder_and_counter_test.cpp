/*
 * Checks two pieces of match interface that react to events: the upgrade reminder after a final
 * round, and the counter of living and dead contestants. The helpers build matches from numbered
 * seats, either a finished duel to send along with the event or a running match held by a spawned
 * manager. A counter is spawned after its match has started, and a reminder before its event is
 * sent, since each has to find or hear what it shows.
 */
#include "engine/text/text.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/match/gameover/qz_pvp_upgrade_reminder_ui.h"
#include "game/match/hud/scores/qz_pvp_alive_dead_state_ui.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/progression/identity/player_info.h"
#include "game/progression/test_personal_info.h"
#include "gameover_fixture.h"

namespace qz {
namespace {

class ReminderAndCounterTest : public GameOverTest {
 protected:
  // Seat 0 is the player's: it alone gets true as its personal info's second argument, and Duel
  // relies on that order.
  std::vector<Ref<PlayerInfoVariable>> Seats(int count) {
    std::vector<Ref<PlayerInfoVariable>> seats;
    for (int i = 0; i < count; ++i) {
      seats.push_back(CreateAsset<PlayerInfoVariable>());
      seats.back()->SetValue(
          std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>(fmt::format("s{}", i), i == 0), nullptr));
    }
    return seats;
  }
  /// A finished duel that the player won, or left.
  std::shared_ptr<QZPvPMatch> Duel(bool won) {
    const auto seats = Seats(2);
    const auto match = QZPvPMatch::CreateMatch(arena, Mode::Normal, seats);
    // A win names seat 0 as the winner with false as the last argument; a loss names seat 1 with
    // true.
    match->EndRound(PvPMatch::CreateEndgameData(match, seats[won ? 0 : 1]->value(), !won));
    return match;
  }
  Ref<SceneObject> Counter() {
    return Spawn(R"(
components: [{QZPvPAliveDeadStateUI: {aliveTxt: ./Alive:Text, deadTxt: ./Dead:Text}}]
children: [{name: Alive, text: {text: ""}}, {name: Dead, text: {text: ""}}]
)");
  }
  Ref<QZPvPMatchManager> Playing(Mode mode, int contestants) {
    const auto manager = Spawn("components: [QZPvPMatchManager]")->Get<QZPvPMatchManager>();
    const auto match = QZPvPMatch::CreateMatch(arena, mode, Seats(contestants));
    manager->PrepareMatch(match);
    manager->StartMatch(match);
    return manager;
  }
  // The count of scripted boxes is read from the fixture's wins asset, so a test sets it through
  // Wins() before spawning the reminder.
  Ref<QZPvPUpgradeReminderUI> Reminder() {
    return Spawn(R"(
components:
  - QZPvPUpgradeReminderUI: {hasButtonGroup: ./Has, noButtonGroup: ./No, firstArenaScriptedGachaPacksIndex: test/game_over/wins}
children: [{name: Has}, {name: No}]
)")
        ->Get<QZPvPUpgradeReminderUI>();
  }
};

TEST_F(ReminderAndCounterTest, TheReminderComesAfterADefeatOnceTheFirstScriptedBoxWasGiven) {
  int shown = 0;
  GameEventHandler::AddActionEvent(LogFirebaseEventCode::UpgradeNowShown, this, [&shown] { ++shown; });
  struct Case {
    int scriptedGiven;
    bool won;
    bool reminds;
  };
  // Each of the first two cases lacks one condition, a box given or a defeat; the third meets
  // both.
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{1, false, true}}) {
    SCOPED_TRACE(fmt::format("given {} won {}", c.scriptedGiven, c.won));
    Wins()->SetValue(c.scriptedGiven);
    const auto reminder = Reminder();
    // Cleared after the reminder is spawned, so that what is counted comes from the event below.
    shown = 0;
    GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, Duel(c.won));
    RunFrames(2);
    // No part lists are given, so nothing can be upgraded: the content without the button.
    EXPECT_EQ(reminder->object()->FindChild("No")->IsActiveSelf(), c.reminds);
    EXPECT_FALSE(reminder->object()->FindChild("Has")->IsActiveSelf());
    EXPECT_EQ(shown, c.reminds ? 1 : 0);
    // Removed before the next case, or two reminders would answer one event and the count of shown
    // events would be off.
    DestroyNow(reminder->object());
  }
  // The handler holds a reference to the local counter, so it must be gone before the test
  // returns. The fixture's address is the key it was added under.
  GameEventHandler::RemoveActionEvent(LogFirebaseEventCode::UpgradeNowShown, this);
}

TEST_F(ReminderAndCounterTest, TheBattlesCounterNeverShowsMoreDeadThanContestants) {
  // Ten seats against the 8 contestants in the arena's Battle settings: the 10/0 below shows that
  // the counter goes by the match's seats.
  Playing(Mode::Battle, 10);
  const auto counter = Counter();
  RunFrames(1);
  const auto text = [&](std::string_view child) { return counter->FindChild(child)->Get<engine::Text>()->text(); };
  EXPECT_EQ(text("Alive") + "/" + text("Dead"), "10/0");
  // Twelve deaths for ten contestants: the last two must leave 0/10 rather than give -2/12. No
  // frame runs before the check, so the texts have to change within the event itself.
  for (int i = 0; i < 12; ++i) GameEventHandler::Invoke(QZPvPEventCode::OnAnyPlayerDied, nullptr);
  EXPECT_EQ(text("Alive") + "/" + text("Dead"), "0/10");
}

TEST_F(ReminderAndCounterTest, ADuelHidesTheAliveCounter) {
  Playing(Mode::Normal, 2);
  const auto counter = Counter();
  RunFrames(1);
  // The counter switches off its own object, which takes both texts with it.
  EXPECT_FALSE(counter->IsActiveSelf());
}

}  // namespace
}  // namespace qz
