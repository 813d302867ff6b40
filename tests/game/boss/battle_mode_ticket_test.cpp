/*
 * Checks on a simulated clock how spent battle tickets come back. The manager turns the whole
 * periods since the timer's last claim into tickets, up to the cap, and announces what it grants.
 * Each wait in the tests is a Pass followed by RunFrames, which gives the manager frames in which
 * to notice the new time.
 */
#include "game/boss/battle_bet/battle_mode_ticket_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/economy_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/ranges/range_progress_so.h"
#include "game/foundation/timers/time_based_reward_so.h"

namespace qz {
namespace {

class BattleModeTicketTest : public FoundationTest {
 protected:
  // The stock starts full, at 5 of 5, and one period lasts 1800 seconds.
  void SetUp() override {
    FoundationTest::SetUp();
    tickets =
        Author<CurrencySO>("tickets", "{is: CurrencySO, currencyType: EventTicket, m_Key: Tickets, m_InitialValue: 5}");
    timer = Author<TimeBasedRewardSO>("refill", "{is: TimeBasedRewardSO, m_Key: Refill, coolDownInterval: 1800}");
    Author<RangeFloatVariable>("cap", "{is: RangeFloatVariable, m_RangeValue: [0, 5]}");
    Author<RangePPrefFloatProgressSO>(
        "ticket_count", "{is: RangePPrefFloatProgressSO, m_RangeVariable: ./cap, m_PersistentValue: ./tickets}");
    // Parameter 1 is the amount, so `grants` holds one entry for each grant and not one for each
    // ticket.
    GameEventHandler::OnInvoke().Add(this, [this](EnumValue code, const EventParams& params) {
      if (code == EconomyEventCode::AcquireResource) grants.push_back(params.GetNumber(1));
    });
    manager = Spawn(
                  "components: [{BattleModeTicketManager: {m_TicketCountProgressVariable: test/ticket_count, "
                  "m_TimeToRefillTicket: test/refill}}]")
                  ->Get<BattleModeTicketManager>();
    RunFrames(2);
  }
  void Pass(double seconds) { clock.Advance(TimeSpan::FromSeconds(seconds)); }

  SimulatedClock clock{DateTime(2026, 5, 1, 10)};
  Ref<CurrencySO> tickets;
  Ref<TimeBasedRewardSO> timer;
  Ref<BattleModeTicketManager> manager;
  std::vector<float> grants;
};

TEST_F(BattleModeTicketTest, SpendingFromAFullStockStartsAPeriodThatBringsOneTicketBack) {
  EXPECT_EQ(manager->maxTicketCount(), 5.f);
  ASSERT_TRUE(tickets->SpendWithoutLogEvent(1));
  EXPECT_EQ(manager->ticketCount(), 4.f);
  EXPECT_FALSE(timer->canGetReward());  // the period started now, though the timer had been due
  // One second short of the period brings nothing; the next two seconds reach 1801 and bring the
  // ticket.
  Pass(1799);
  RunFrames(2);
  EXPECT_EQ(tickets->value(), 4.f);
  Pass(2);
  RunFrames(2);
  EXPECT_EQ(tickets->value(), 5.f);
  EXPECT_EQ(grants, std::vector<float>{1});

  // At the cap nothing is granted and the timer stays where it was.
  const std::string claimed = timer->lastRewardTime();
  Pass(3 * 1800);
  RunFrames(2);
  EXPECT_EQ(tickets->value(), 5.f);
  EXPECT_EQ(timer->lastRewardTime(), claimed);
}

TEST_F(BattleModeTicketTest, ElapsedPeriodsArriveAtOnceAndTheStartedOneCarriesOver) {
  tickets->SpendWithoutLogEvent(4);
  timer->GetReward();
  // From 1 ticket, three whole periods give 4 in a single grant of 3. The half period left over
  // still counts: 899 seconds more make 7199, one short of the fourth period at 7200.
  Pass(3.5 * 1800);
  RunFrames(2);
  EXPECT_EQ(tickets->value(), 4.f);
  EXPECT_EQ(grants, std::vector<float>{3});
  Pass(0.5 * 1800 - 1);
  RunFrames(2);
  EXPECT_EQ(tickets->value(), 4.f);
  Pass(2);
  RunFrames(2);
  EXPECT_EQ(tickets->value(), 5.f);

  // Many periods away the stock stops at its cap.
  tickets->SpendWithoutLogEvent(5);
  timer->GetReward();
  Pass(100 * 1800);
  RunFrames(2);
  EXPECT_EQ(tickets->value(), 5.f);
  // A hundred periods passed, yet the grant is announced as the 5 that fitted.
  EXPECT_EQ(grants.back(), 5.f);
}

}  // namespace
}  // namespace qz
