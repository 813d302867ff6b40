#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/reflection/codec.h"
#include "engine/core/reflection/enum.h"

namespace engine {

ENGINE_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A signed length of time, in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // These round to the millisecond, so that a float's noise cannot turn 0.7 s into 0.6999 s. They throw
  // `std::out_of_range` for what is longer than the calendar.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  constexpr int64_t ticks() const { return ticks_; }
  // The parts of "days, hours:minutes:seconds", each with the sign of the whole.
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

  auto operator<=>(const TimeSpan&) const = default;
  TimeSpan operator-() const { return TimeSpan(-ticks_); }
  TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  int64_t ticks_ = 0;
};

/// A date and time without a zone, in ticks of 100 ns since 0001-01-01, which is also its default. Whatever would
/// give a date that does not exist, or one outside the years 1 to 9999, throws `std::out_of_range`.
class DateTime {
 public:
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromTicks(int64_t ticks);
  static DateTime Min() { return {}; }
  static DateTime Max();
  static DateTime UnixEpoch() { return {1970, 1, 1}; }
  /// In UTC.
  static DateTime FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }
  /// Reads "2026-12-19" or "12/19/2026", optionally followed by " 18:30", " 18:30:05" or " 18:30:05.25".
  static std::optional<DateTime> Parse(std::string_view text);

  /// The device's local time, or that of the `SimulatedClock`.
  static DateTime Now() { return UtcNow().ToLocal(); }
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  static int DaysInMonth(int year, int month);

  constexpr int64_t ticks() const { return ticks_; }
  int Year() const;
  int Month() const;  ///< From 1.
  int Day() const;    ///< From 1.
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  DayOfWeek Weekday() const;
  int DayOfYear() const;  ///< From 1.
  /// Week 1 is the one that holds 1 January, however short.
  int WeekOfYear(DayOfWeek firstDay = DayOfWeek::Sunday) const;
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }

  // These take the date to be in UTC.
  int64_t UnixSeconds() const;
  DateTime ToLocal() const;

  [[nodiscard]] DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  [[nodiscard]] DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  [[nodiscard]] DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  [[nodiscard]] DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  /// A day that the new month lacks becomes its last.
  [[nodiscard]] DateTime AddMonths(int months) const;

  auto operator<=>(const DateTime&) const = default;
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }

 private:
  int64_t ticks_ = 0;
};

/// Replaces the device's clock for as long as it lives, also across restarts of the application. It moves only with
/// the frames' real time and when told to.
class SimulatedClock {
 public:
  explicit SimulatedClock(DateTime localNow, TimeSpan utcOffset = {});
  SimulatedClock(const SimulatedClock&) = delete;
  ~SimulatedClock();

  /// The newest one alive; null while the device's clock is used.
  static SimulatedClock* Current();

  DateTime now() const { return now_; }
  TimeSpan utcOffset() const { return utcOffset_; }
  void Set(DateTime localNow) { now_ = localNow; }
  void Advance(TimeSpan span) { now_ = now_ + span; }

 private:
  DateTime now_;
  TimeSpan utcOffset_;
};

ENGINE_DECLARE_CODEC(DateTime);  // As `Parse` reads it, or a tick count; saved as a tick count.
ENGINE_DECLARE_CODEC(TimeSpan);  // Seconds, or {days, hours, minutes, seconds, ticks}, which add up.

}  // namespace engine
