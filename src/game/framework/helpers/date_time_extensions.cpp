/*
 * Turns dates into text: the time between two dates as a few short units, and a single date in the
 * order and punctuation of a culture. Both work from their arguments alone, with the formats and
 * English names written out here rather than taken from the system's locale.
 */
#include "game/framework/helpers/date_time_extensions.h"

#include <fmt/format.h>

#include <array>

namespace qz {

using engine::DateTime;

std::string DateTimeExtensions::ToReadableTimeSpan(DateTime dateTime, DateTime to, int length) {
  const engine::TimeSpan span = to - dateTime;
  if (span.ticks() < 0) return "In the future";
  // Answered before `length` is looked at, so a span under a minute gives its seconds even for a
  // length of 0.
  if (span.TotalSeconds() < 60.0) return fmt::format("{}s", span.Seconds());
  std::string text;
  const auto trimmed = [&text] { return text.substr(0, text.find_last_not_of(' ') + 1); };
  int weeks = 0;
  // Weeks start above seven days: exactly 7 days reads "7d", 17 days start with "2w".
  if (span.Days() > 7) {
    weeks = span.Days() / 7;
    text += fmt::format("{}w ", weeks);
    --length;
  }
  if (length <= 0) return trimmed();
  if (span.Days() > 0) {
    // `Days()` counts the whole span, so the weeks already written are taken off: 17 - 2 * 7 = 3.
    text += fmt::format("{}d ", span.Days() - weeks * 7);
    if (length < 2) return trimmed();
    --length;
  }
  // A unit that is zero is skipped without using up `length`: 1 day and 5 minutes at length 2 give
  // "1d 5m".
  if (span.Hours() > 0) {
    text += fmt::format("{}h ", span.Hours());
    if (length < 2) return trimmed();
    --length;
  }
  if (span.Minutes() > 0) {
    text += fmt::format("{}m ", span.Minutes());
    if (length < 2) return trimmed();
  }
  if (span.Seconds() > 0) text += fmt::format("{}s", span.Seconds());
  return trimmed();
}

std::string DateTimeExtensions::GetFormattedDate(DateTime date, std::string_view culture) {
  static constexpr std::array<const char*, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
  static constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
  const int day = date.Day(), month = date.Month(), year = date.Year();
  // Codes are compared whole and by case, so "en" or "en-us" falls through to the error text.
  if (culture == "en-US") {
    return fmt::format("{}, {} {:02}, {}", kDays[static_cast<int>(date.Weekday())], kMonths[month - 1], day, year);
  }
  // The short dates of the languages the game is likely to meet.
  if (culture == "en-GB" || culture == "fr-FR" || culture == "es-ES" || culture == "it-IT" || culture == "pt-BR" ||
      culture == "vi-VN") {
    return fmt::format("{:02}/{:02}/{}", day, month, year);
  }
  // 4 March 2026 gives "04.03.2026" here, "04/03/2026" for "en-GB" and "2026/03/04" for "ja-JP".
  if (culture == "de-DE" || culture == "ru-RU") return fmt::format("{:02}.{:02}.{}", day, month, year);
  if (culture == "ja-JP" || culture == "zh-CN") return fmt::format("{}/{:02}/{:02}", year, month, day);
  if (culture == "ko-KR") return fmt::format("{}. {:02}. {:02}.", year, month, day);
  return "Invalid culture code.";
}

}  // namespace qz
