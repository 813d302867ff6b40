/*
 * Checks the day count since the first run under a simulated clock, and that an event reaches only
 * listeners of its own enumeration.
 */
#include "game/analytics/analytics_support.h"

#include "game/analytics/analytics_events.h"
#include "game/foundation/foundation_test.h"

namespace qz {
namespace {

using AnalyticsSupportTest = FoundationTest;

TEST_F(AnalyticsSupportTest, DaysSinceInstallCountWholeDaysFromTheFirstRun) {
  SimulatedClock clock(DateTime(2026, 3, 4, 10, 0, 0));
  EXPECT_GT(DateTimeUtils::DaysSinceInstalled(), 700'000);  // None was created yet.
  Spawn("use: analytics/date_time_utils");
  EXPECT_EQ(DateTimeUtils::DaysSinceInstalled(), 0);
  // Part days are cut towards zero: -60 hours is -2.5 days and gives -2, where rounding down would
  // give -3.
  for (const auto& [hours, days] : {std::pair{23.0, 0}, {25.0, 1}, {-12.0, 0}, {-60.0, -2}}) {
    clock.Set(DateTime(2026, 3, 4, 10, 0, 0).AddHours(hours));
    EXPECT_EQ(DateTimeUtils::DaysSinceInstalled(), days) << hours;
  }
  Restart();
  // March 4 to March 10 makes 6; a time taken afresh at this start would give 0.
  clock.Set(DateTime(2026, 3, 10, 10, 0, 0));
  Spawn("use: analytics/date_time_utils");
  EXPECT_EQ(DateTimeUtils::DaysSinceInstalled(), 6);  // The first run's time is kept.
}

TEST_F(AnalyticsSupportTest, CodesOfTwoEnumerationsNeverMeet) {
  int heard = 0;
  GameEventHandler::AddActionEvent(DesignEvent::BossFightUnlock, this, [&heard] { ++heard; });
  RaiseAnalytics(LogFirebaseEventCode::IAPLocationPuchased, nullptr, std::string("Shop"));
  RaiseAnalytics(LogFirebaseEventCode::SkillUse, std::string("dash"));
  EXPECT_EQ(heard, 0);
  // The listener takes no arguments, and the 3 sent along does not keep it from being called.
  RaiseAnalytics(DesignEvent::BossFightUnlock, 3);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace qz
