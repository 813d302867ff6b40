/*
 * Drives the ticket counter and the shop activator from spawned content and compares what they
 * show with the state of the ticket currency, the refill timer and the medal variables. SetUp
 * spawns the currency services first, takes the ticket currency and the refill from them and from
 * content, then spawns the counter. The tests change those shared objects directly, move the
 * simulated clock, and then run frames or ask the counter for its text. The shop test instead goes
 * through the game-wide event bus.
 */
#include "engine/text/locale/localized_text.h"
#include "engine/text/text.h"
#include "game/economy/currency_manager.h"
#include "game/economy/display/qz_event_ticket_currency_ui.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/home/home_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class EventTicketCounterTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn("use: economy/currency_services");
    tickets = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::EventTicket);
    refill = Content::Load<TimeBasedRewardSO>("economy/event_tickets/refill");
    counter = Spawn("{canvas: 0, children: [{use: home/ticket_counter}]}")->FindDescendant("TicketCounter");
    RunFrames(2);
  }
  std::string Amount() const { return counter->FindDescendant("Amount")->Get<Text>()->text(); }
  Ref<SceneObject> Timer() const { return counter->FindChild("Timer"); }
  // Moves the clock without running a frame, so a test that reads the screen follows it with
  // RunSeconds.
  void Pass(double seconds) { clock.Advance(TimeSpan::FromSeconds(seconds)); }

  // Starts at a fixed moment, and as a member it exists before SetUp spawns anything that reads
  // the time.
  SimulatedClock clock{DateTime(2026, 5, 1, 10)};
  Ref<CurrencySO> tickets;
  Ref<TimeBasedRewardSO> refill;
  Ref<SceneObject> counter;
};

TEST_F(EventTicketCounterTest, ShowsTheBalanceOverTheCapAndTheTimeToTheNextTicket) {
  EXPECT_EQ(Amount(), "5/5");
  EXPECT_FALSE(Timer()->IsActiveSelf());

  tickets->SpendWithoutLogEvent(2);
  // Taking the reward starts the wait anew. Of its 1800 seconds 1754 pass, and the 0.3 seconds of
  // frames bring the remaining 46 just below that, which is cut down to 45s.
  refill->GetReward();
  Pass(1800 - 46);  // the frames below take a little more
  RunSeconds(0.3f);
  EXPECT_EQ(Amount(), "3/5");
  ASSERT_TRUE(Timer()->IsActiveSelf());
  EXPECT_EQ(Timer()->Get<TermParameters>()->Value("Time"), "45s");
  EXPECT_EQ(Timer()->Get<Text>()->text(), "+1 in 45s");

  // Once the ticket is due the timer hides and keeps the last time it showed.
  Pass(46);
  RunSeconds(0.3f);
  EXPECT_FALSE(Timer()->IsActiveSelf());
  EXPECT_EQ(Timer()->Get<TermParameters>()->Value("Time"), "45s");
}

TEST_F(EventTicketCounterTest, PicksTheFormatThatFitsTheTimeLeft) {
  const auto ui = counter->Get<QZEventTicketCurrencyUI>();
  EXPECT_EQ(ui->GetRemainTime(), "");  // due
  const struct {
    int interval;
    // The clock stands still in this test, so the whole interval is still left when it is
    // formatted. 303 seconds give 5m 03s with a padded second part. 94200 seconds give 26h 10m,
    // because hours do not roll over into days.
    std::string shown;
  } cases[] = {{45, "45s"}, {5 * 60 + 3, "5m 03s"}, {26 * 3600 + 10 * 60, "26h 10m"}, {3600, "1h 00m"}};
  for (const auto& c : cases) {
    refill->SetCoolDownInterval(c.interval);
    refill->GetReward();
    EXPECT_EQ(ui->GetRemainTime(), c.shown) << c.interval;
  }
}

TEST_F(EventTicketCounterTest, TheShopShowsTheCounterOnlyOnceEnoughMedalsWereHeld) {
  const auto required = Content::Load<IntVariable>("economy/event_tickets/unlock_medals");
  const auto best = Content::Load<FloatVariable>("trophy_road/best_medals");
  const auto activator = Spawn(
      "{components: [{EventTicketActivator: {eventTicketUI: ./Counter, m_RequiredNumOfMedalsToUnlockVariable: "
      "economy/event_tickets/unlock_medals, m_HighestAchievedMedalsVariable: trophy_road/best_medals}}], "
      "children: [{name: Counter, active: false}]}");
  RunFrames();
  const auto shown = activator->FindChild("Counter");
  // One medal short keeps the counter hidden and the exact number shows it, so the bound is
  // inclusive. The check happens when the shop button is clicked, not when the variable changes.
  best->SetValue(required->value() - 1);
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonShop);
  EXPECT_FALSE(shown->IsActiveSelf());
  best->SetValue(required->value());
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonShop);
  EXPECT_TRUE(shown->IsActiveSelf());
  GameEventHandler::Invoke(MainSceneEventCode::OnClickOnAnyButton);
  EXPECT_FALSE(shown->IsActiveSelf());
}

}  // namespace
}  // namespace qz
