/*
 * Converts between a count of 100 ns ticks since 0001-01-01 and calendar fields, leaving the
 * calendar's rules to std::chrono. Date arithmetic goes through operator+, which refuses results
 * outside the years 1 to 9999, so the accessors can divide the ticks without checks of their own.
 * UtcNow and ToLocal ask SimulatedClock::Current first and turn to the device when no simulated
 * clock is alive. The codecs accept dates and durations as people write them, but save exact
 * ticks.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "engine/core/format.h"
#include "engine/core/phases.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The first tick of the year 10000, so an exclusive bound. At about 3.16e18 it is a third of what
// int64_t holds, which leaves room to add or subtract two such counts.
constexpr int64_t kCalendarTicks = Ticks(chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count();

/// Belongs to the process, as the device's clock does.
std::vector<SimulatedClock*>& SimulatedClocks() {
  // Never deleted, so that a SimulatedClock with static lifetime can still take itself off the
  // list while the process exits.
  static auto* const clocks = new std::vector<SimulatedClock*>;
  return *clocks;
}

void AdvanceSimulatedClock() {
  if (auto* clock = SimulatedClock::Current()) {
    // Goes by ticks because FromSeconds rounds to the millisecond: a frame of 16.67 ms would count
    // as 17, and the clock would run 2% fast. Only the newest clock moves; those beneath it stand
    // still.
    clock->Advance(TimeSpan::FromTicks(std::llround(double{Time::RealDelta()} * TimeSpan::kTicksPerSecond)));
  }
}
ENGINE_PHASE_HOOK(Phase::Input, -100, AdvanceSimulatedClock);

chrono::sys_days DayOf(int64_t ticks) { return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay); }

bool Exists(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // The month has to pass before DaysInMonth is asked about it. A leap second, 60, is refused.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month)) &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  // Negated so that NaN, for which any comparison is false, is refused as well. The limit also
  // keeps the multiplication below from overflowing.
  if (!(std::abs(milliseconds) <= double{kCalendarTicks / kTicksPerMillisecond})) {
    throw std::out_of_range(fmt::format("{} ms is no length of time", milliseconds));
  }
  return TimeSpan(std::llround(milliseconds) * kTicksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!Exists(year, month, day, hour, minute, second)) {
    throw std::out_of_range(fmt::format("{}-{}-{} {}:{}:{} is no date", year, month, day, hour, minute, second));
  }
  const chrono::sys_days date = chrono::year(year) / month / day;
  ticks_ = Ticks(date - kFirstDay + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second)).count();
}

DateTime DateTime::FromTicks(int64_t ticks) { return DateTime() + TimeSpan::FromTicks(ticks); }

DateTime DateTime::Max() { return FromTicks(kCalendarTicks - 1); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto halves = Split(Trim(text), ' ');
  if (halves.empty() || halves.size() > 2) return std::nullopt;
  const bool yearLast = halves[0].find('/') != std::string_view::npos;
  auto date = Split(halves[0], yearLast ? '/' : '-');
  auto time = Split(halves.size() == 2 ? halves[1] : "0:0", ':');
  if (time.size() == 2) time.push_back("0");
  if (date.size() != 3 || time.size() != 3) return std::nullopt;
  // Brings month/day/year into the order of the other form: {12, 19, 2026} becomes {2026, 12, 19}.
  if (yearLast) std::ranges::rotate(date, date.end() - 1);

  // Parts that are no number become -1, which Exists refuses.
  const auto number = [](std::string_view part) { return ParseInt(part).value_or(-1); };
  const int year = number(date[0]), month = number(date[1]), day = number(date[2]);
  const int hour = number(time[0]), minute = number(time[1]);
  const double seconds = ParseDouble(time[2]).value_or(-1);
  // ParseDouble accepts "nan", hence the test. Flooring takes -0.5 to -1, which is refused, where
  // a cast would give a valid 0.
  if (std::isnan(seconds) || !Exists(year, month, day, hour, minute, FloorToInt(seconds))) return std::nullopt;
  // The cap matters for seconds such as 59.99999999, which round up to a whole minute: they stay
  // one tick short of it, so the minute that was written is kept.
  return DateTime(year, month, day, hour, minute) +
         TimeSpan::FromTicks(
             std::min(std::llround(seconds * TimeSpan::kTicksPerSecond), TimeSpan::kTicksPerMinute - 1LL));
}

DateTime DateTime::UtcNow() {
  // A simulated clock holds local time, so its offset comes off here and ToLocal puts it back.
  if (const auto* clock = SimulatedClock::Current()) return clock->now() - clock->utcOffset();
  return UnixEpoch() +
         TimeSpan::FromTicks(chrono::floor<Ticks>(chrono::system_clock::now().time_since_epoch()).count());
}

int DateTime::DaysInMonth(int year, int month) { return unsigned((chrono::year(year) / month / chrono::last).day()); }

int DateTime::Year() const { return int(chrono::year_month_day(DayOf(ticks_)).year()); }
int DateTime::Month() const { return unsigned(chrono::year_month_day(DayOf(ticks_)).month()); }
int DateTime::Day() const { return unsigned(chrono::year_month_day(DayOf(ticks_)).day()); }
DayOfWeek DateTime::Weekday() const { return static_cast<DayOfWeek>(chrono::weekday(DayOf(ticks_)).c_encoding()); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

int DateTime::WeekOfYear(DayOfWeek firstDay) const {
  // The days of week 1 that fall in the old year. 1 January 2026 is a Thursday, so with weeks from
  // Sunday this is 4: 3 January gives (2 + 4) / 7 + 1 = 1, and Sunday the 4th gives 2. Adding 7
  // keeps the remainder from being negative.
  const int daysBeforeNewYear = (int(DateTime(Year(), 1, 1).Weekday()) - int(firstDay) + 7) % 7;
  return (DayOfYear() - 1 + daysBeforeNewYear) / 7 + 1;
}

int64_t DateTime::UnixSeconds() const {
  // Floors, so that half a second before 1970 is -1 and not 0.
  return chrono::floor<chrono::seconds>(Ticks((*this - UnixEpoch()).ticks())).count();
}

DateTime DateTime::ToLocal() const {
  if (const auto* clock = SimulatedClock::Current()) return *this + clock->utcOffset();
  const std::time_t moment = UnixSeconds();
  std::tm local{};
  // Gives the offset in force at that moment, so a summer date gets summer time even when asked in
  // winter.
  localtime_r(&moment, &local);
  return AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime DateTime::AddMonths(int months) const {
  // Months counted from year 0. For 31 January 2026 plus 1 this is 24313, which splits into year
  // 2026 and month 2; the day then becomes min(31, 28). A year outside the calendar throws in the
  // constructor.
  const int64_t index = int64_t{Year()} * 12 + Month() - 1 + months;
  const DateTime first(static_cast<int>(index / 12), static_cast<int>(index % 12) + 1, 1);
  return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Compares against the room left on either side, so the sum is not formed until it is known to
  // fit.
  if (span.ticks() < -ticks_ || span.ticks() >= kCalendarTicks - ticks_) {
    throw std::out_of_range("the date lies outside the years 1 to 9999");
  }
  DateTime sum;
  sum.ticks_ = ticks_ + span.ticks();
  return sum;
}

SimulatedClock::SimulatedClock(DateTime localNow, TimeSpan utcOffset) : now_(localNow), utcOffset_(utcOffset) {
  SimulatedClocks().push_back(this);
}

// Erases by address, so clocks may end in any order.
SimulatedClock::~SimulatedClock() { std::erase(SimulatedClocks(), this); }

SimulatedClock* SimulatedClock::Current() { return SimulatedClocks().empty() ? nullptr : SimulatedClocks().back(); }

void Codec<DateTime>::Read(DateTime& value, const DataNode& node, ReadContext&) {
  const auto ticks = ParseInt64(node.AsText());
  // An empty optional compares less than 0, so text that is no integer goes on to Parse. The range
  // is tested here because FromTicks would throw without naming the node.
  const auto date = ticks >= 0 && ticks < kCalendarTicks ? DateTime::FromTicks(*ticks) : DateTime::Parse(node.AsText());
  if (!date) node.Fail("expected a date such as 2026-12-19 18:30");
  value = *date;
}

DataNode Codec<DateTime>::Write(const DateTime& value) { return WriteValue(value.ticks()); }

void Codec<TimeSpan>::Read(TimeSpan& value, const DataNode& node, ReadContext&) {
  static constexpr std::pair<std::string_view, int64_t> kUnits[] = {{"days", TimeSpan::kTicksPerDay},
                                                                    {"hours", TimeSpan::kTicksPerHour},
                                                                    {"minutes", TimeSpan::kTicksPerMinute},
                                                                    {"seconds", TimeSpan::kTicksPerSecond},
                                                                    {"ticks", 1}};
  value = {};
  const auto add = [&](const DataNode& amount, int64_t unit) {
    const double ticks = amount.AsNumber() * static_cast<double>(unit);
    // Summed as doubles and tested before the conversion, where an int64_t could overflow.
    if (std::abs(ticks) + std::abs(value.ticks()) > double(kCalendarTicks)) amount.Fail("the time is too long");
    // A tick count is taken as an integer because a double is exact only up to 2^53. {hours: 1,
    // minutes: 30} adds up to 54,000,000,000 ticks.
    value += TimeSpan::FromTicks(unit == 1 ? amount.AsInteger() : std::llround(ticks));
  };
  if (!node.IsMap()) return add(node, TimeSpan::kTicksPerSecond);
  for (const auto& [key, amount] : node.Members()) {
    const auto unit = std::ranges::find(kUnits, key.AsText(), [](const auto& each) { return each.first; });
    if (unit == std::end(kUnits)) key.Fail("expected days, hours, minutes, seconds or ticks");
    add(amount, unit->second);
  }
}

DataNode Codec<TimeSpan>::Write(const TimeSpan& value) {
  DataNode node = DataNode::Map();
  // Wrapped in a map because Read takes a bare number for seconds.
  node.Set("ticks", WriteValue(value.ticks()));
  return node;
}

}  // namespace engine
