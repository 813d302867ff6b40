/*
 * Drives cooldown timers with a simulated clock and checks when a reward falls due, how the
 * remaining time reads and that a component claims it unaided. Assets are authored from text,
 * claimed, and then aged by moving the clock. The last claim lives in Preferences under the
 * asset's key, so a test can change it behind the timer's back.
 */
#include "game/foundation/foundation_test.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/timers/time_span_format.h"
#include "game/foundation/timers/update_time_based_reward_so.h"

namespace qz {
namespace {

class TimerTest : public FoundationTest {
 protected:
  Ref<TimeBasedRewardSO> Hourly() {
    return Author<TimeBasedRewardSO>("hourly", "{is: TimeBasedRewardSO, m_Key: Hourly, coolDownInterval: 3600}");
  }
  // A negative step sets the clock back, which leaves more than a full period to wait.
  void Pass(double seconds) { clock.Advance(TimeSpan::FromSeconds(seconds)); }

  SimulatedClock clock{DateTime(2026, 5, 1, 10)};
};

TEST_F(TimerTest, FallsDueJustAfterItsPeriod) {
  const auto timer = Hourly();
  EXPECT_TRUE(timer->canGetReward());
  timer->GetReward();
  Pass(-309);
  // The claim now lies 309 seconds ahead, so 3600 + 309 = 3909 seconds remain. The minute form
  // drops the whole hour.
  EXPECT_EQ(timer->remainingTime(), "01h05m09s");
  EXPECT_EQ(timer->remainingTimeInMinute(), "05:09");
  Pass(309 + 3600);
  EXPECT_FALSE(timer->canGetReward());
  Pass(0.001);
  EXPECT_TRUE(timer->canGetReward());

  Pass(1.5 * 3600);
  // The 9000.001 seconds since the claim hold two whole hours. Of the third, 1799.999 seconds are
  // left, cut down to 29:59.
  EXPECT_EQ(timer->GetRewardByAmount(), 2);
  EXPECT_EQ(timer->remainingTimeInMinute(), "29:59");
  timer->ResetTime();
  EXPECT_TRUE(timer->canGetReward());
}

// The last claim is read again whenever the store has changed: another may write the same key, or delete it.
TEST_F(TimerTest, SeesAClaimWrittenUnderItsKeyByAnother) {
  const auto timer = Hourly();
  timer->GetReward();
  // Once the first claim has run out, a refusal below can come only from the rewritten entry.
  Pass(3601);
  ASSERT_TRUE(timer->canGetReward());
  Preferences::SetString("Hourly", std::to_string(DateTime::Now().ticks()));
  EXPECT_FALSE(timer->canGetReward()) << "claimed just now, elsewhere";
  Preferences::DeleteKey("Hourly");
  EXPECT_TRUE(timer->canGetReward()) << "never claimed";
  timer->GetReward();
  EXPECT_FALSE(timer->canGetReward());
  timer->m_Key = "Elsewhere";
  EXPECT_TRUE(timer->canGetReward()) << "another key, never claimed";
}

TEST_F(TimerTest, ADayTimerFallsDueOnlyOnceItsDayIsOver) {
  const auto timer = Author<DayBasedRewardSO>(
      "daily", "{is: DayBasedRewardSO, m_Key: Daily, coolDownIntervalPPref: {is: PPrefIntVariable, m_Key: Period}}");
  Pass(0.3);
  timer->GetReward();
  // From 10:00:00.3 to midnight is 50399.7 seconds, stored as a whole 50400, so the timer falls
  // due just after midnight and not before it.
  EXPECT_EQ(Preferences::GetInt("Period"), 50400);
  Pass(50400);
  EXPECT_FALSE(timer->canGetReward());
  Pass(0.001);
  EXPECT_TRUE(timer->canGetReward());

  // Claimed in the last second of a day, it waits for the next one.
  Pass(86400 - 1.001);
  timer->GetReward();
  EXPECT_EQ(Preferences::GetInt("Period"), 1);
  Pass(0.5);
  EXPECT_FALSE(timer->canGetReward());
  Pass(1);
  EXPECT_TRUE(timer->canGetReward());
}

TEST_F(TimerTest, AComponentClaimsWhatIsDue) {
  Hourly();
  // The listener is added after Spawn has returned, so the claim it hears is made during the
  // frames that follow.
  Trace(Spawn("components: [{UpdateTimeBasedRewardSO: {timeBasedRewardSO: test/hourly}}]")
            ->Get<UpdateTimeBasedRewardSO>()
            ->OnGetReward,
        "!");
  RunFrames(5);
  EXPECT_EQ(trace, "!");
  Pass(3601);
  RunFrames(5);
  EXPECT_EQ(trace, "!!");
}

TEST(TimeSpanFormat, ShowsTheTwoLargestUnits) {
  // 3630 is 1h 0m 30s: the zero minutes are left out and the seconds do not take their place. A
  // full day reads "0s " because days are not shown.
  const std::pair<int, const char*> cases[] = {{7500, "2h 5m "}, {3630, "1h "}, {330, "5m 30s "},
                                               {300, "5m "},     {45, "45s "},  {86400, "0s "}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeSpanFormat().Convert(TimeSpan::FromSeconds(seconds)), text);
}

}  // namespace
}  // namespace qz
