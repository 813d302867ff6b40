/*
 * Checks calendar arithmetic, week numbers, refused dates, reading and saving, and a simulated
 * clock. The Calendar tests work on values alone; the Clock test needs the engine fixture because
 * its time advances with frames.
 */
#include "engine/core/date_time.h"

#include "support/engine_test.h"

namespace engine {
namespace {

TEST(Calendar, CountsTicksFromYearOne) {
  // A tick is 100 nanoseconds: 719,162 days lie before 1970, times 86,400 seconds, times
  // 10,000,000.
  EXPECT_EQ(DateTime::UnixEpoch().ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::Max().ticks(), 3'155'378'975'999'999'999);
  EXPECT_EQ(DateTime::FromUnixSeconds(1e9), DateTime(2001, 9, 9, 1, 46, 40));
  // A day that the target month lacks becomes its last one: January 31 gives February 29 in a leap
  // year.
  EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
  // The span is minus 1 day, 3:04:05, and every part carries the sign.
  const TimeSpan back = DateTime(2026, 1, 1) - DateTime(2026, 1, 2, 3, 4, 5);
  EXPECT_EQ((std::array{back.Days(), back.Hours(), back.Minutes(), back.Seconds()}), (std::array{-1, -3, -4, -5}));
}

TEST(Calendar, WeekOneHoldsNewYear) {
  EXPECT_EQ(DateTime(2026, 1, 3).WeekOfYear(), 1);  // A Saturday.
  // January 1, 2026 is a Thursday. Weeks start on Sunday by default, so the 4th opens week 2;
  // counted from Monday it still closes week 1.
  EXPECT_EQ(DateTime(2026, 1, 4).WeekOfYear(), 2);
  EXPECT_EQ(DateTime(2026, 1, 4).WeekOfYear(DayOfWeek::Monday), 1);
  EXPECT_EQ(DateTime(2026, 12, 31).WeekOfYear(), 53);
}

TEST(Calendar, RefusesWhatIsNoDate) {
  EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime::FromTicks(INT64_MAX), std::out_of_range);
  EXPECT_THROW(DateTime() - TimeSpan::FromTicks(1), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::out_of_range);
  for (const char* bad : {"", "2026-13-01", "2026-01", "2026-01-01 24:00", "2026-01-01 1:2:nan", "1/2/3 4"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
  EXPECT_EQ(DateTime::Parse("01/01/0001 00:00:00"), DateTime::Min());
  EXPECT_EQ(DateTime::Parse("12/19/2026 18:30:05"), DateTime(2026, 12, 19, 18, 30, 5));
}

TEST(Calendar, IsAuthoredReadablyAndSavedToTheTick) {
  const auto data = [](std::string_view yaml) { return DataNode::Parse(yaml, "test"); };
  EXPECT_EQ(ReadValue<DateTime>(data("2026-12-19 18:30")), DateTime(2026, 12, 19, 18, 30));
  // 1,440 minutes for the day plus 30 for the half hour.
  EXPECT_EQ(ReadValue<TimeSpan>(data("{days: 1, hours: 0.5}")), TimeSpan::FromMinutes(1470));
  EXPECT_EQ(ReadValue<TimeSpan>(data("1.5")), TimeSpan::FromMilliseconds(1500));
  EXPECT_THROW(ReadValue<TimeSpan>(data("{weeks: 1}")), DataError);
  EXPECT_THROW(ReadValue<DateTime>(data("-5")), DataError);

  // The final 1 would be lost in a double, whose neighbours are 128 apart at this size.
  const DateTime date = DateTime::FromTicks(639'000'000'000'000'001);
  EXPECT_EQ(ReadValue<DateTime>(data(WriteValue(date).ToJson())), date);
  EXPECT_EQ(ReadValue<TimeSpan>(data(WriteValue(date - DateTime()).ToJson())), date - DateTime());
}

using Clock = EngineTest;

TEST_F(Clock, SimulatedOneFollowsFramesAndOutlastsARestart) {
  {
    // The given time is local, two hours ahead of UTC.
    const SimulatedClock clock(DateTime(2001, 5, 1, 23, 59, 59), TimeSpan::FromHours(2));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2001, 5, 1, 21, 59, 59));
    Restart();
    RunSeconds(1.5f);
    EXPECT_NEAR((DateTime::Now() - DateTime(2001, 5, 2)).TotalSeconds(), 0.5, 1e-4);
  }
  // Leaving the scope brings back the system's time.
  EXPECT_NEAR(DateTime::UtcNow().UnixSeconds(), std::time(nullptr), 5);
}

}  // namespace
}  // namespace engine
