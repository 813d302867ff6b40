/*
 * Checks that numbers, dates and enum members turn into text by pattern and culture, that numbered
 * places in a text are filled, and that text is parsed back into numbers.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Format, WritesNumbersAndDates) {
  const DateTime evening = DateTime(2026, 3, 9, 18, 5, 7).AddSeconds(0.25);
  // Halves round away from zero as the decimal digits read: 2.675 gives 2.68 although the nearest
  // double lies slightly below it. A negative number that rounds to zero loses its sign under
  // `#,0`, and -0.1 becomes 0.
  const std::tuple<FormatArgument, const char*, const char*> cases[] = {
      {0, "", "0"},
      {1200, "", "1200"},
      {INT64_MIN, "", "-9223372036854775808"},
      {-3, "D2", "-03"},
      {123, "00", "123"},
      {0, "#,0", "0"},
      {1234567, "#,0", "1,234,567"},
      {1234.5f, "#,0", "1,235"},
      {-0.1f, "#,0", "0"},
      {999.999, "0.##", "1000"},
      {2.675, "0.##", "2.68"},
      {0.005, "0.##", "0.01"},
      {0.0004, "0.00", "0.00"},
      {0.5f, "0", "1"},
      {1.96f, "0.#'s'", "2s"},
      {1234.5f, "F2", "1234.50"},
      {999999.5, "N0", "1,000,000"},
      {0.256f, "P0", "26%"},
      {0.f, "0.0%", "0.0%"},
      {0.15f * 100.f, "", "15"},
      {0.f, "", "0"},
      {0.1f, "R", "0.1"},
      {16777216.f, "R", "16777216"},
      {-0.0001f, "R", "-0.0001"},
      {1e-5f, "R", "1E-05"},
      {1.5e20f, "", "1.5E+20"},
      {-kInfinity, "F2", "-Infinity"},
      {true, "", "True"},
      {DayOfWeek::Friday, "", "Friday"},
      {evening, "", "3/9/2026 6:05:07 PM"},
      {evening, "dddd, MMMM dd, yyyy", "Monday, March 09, 2026"},
      {evening, "ddMMHHmmsstt", "0903180507PM"},
      {evening, "MMM yy 'at' H\\h ss.ff", "Mar 26 at 18h 07.25"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(ToText(value, pattern), text) << pattern;

  EXPECT_EQ(ToText(evening, "", Culture::Invariant()), "03/09/2026 18:05:07");
  // A copy is changed, so the culture that Find returns keeps its own digits. `N` without a count
  // takes decimalDigits, here 1.
  Culture custom = *Culture::Find("de-DE");
  custom.decimalDigits = 1;
  EXPECT_EQ(ToText(1234.56, "N", custom), "1.234,6");
}

TEST(Format, FillsPlacesAndRefusesBadPatterns) {
  // Doubled braces stand for one literal brace, so `{{{2}}}` is a brace, place 2 and a brace.
  // Places may repeat and come in any order.
  EXPECT_EQ(FormatText("{1:00}H {0:00}M {{{2}}} {0}", 5, 7.f, std::string("x")), "07H 05M {x} 5");
  for (const char* bad : {"{1}", "{0", "{value}", "{-1}", "{0:Z}", "{0:0'}", "{0:0\\}"}) {
    EXPECT_THROW(FormatText(bad, 1), std::invalid_argument) << bad;
  }
}

TEST(Format, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("1E-05"), 1e-5f);
  // The last one exceeds the largest 32-bit integer, 2,147,483,647, and is refused, not wrapped.
  for (const char* bad : {"", "12x", "1.5", "+-1", "3000000000"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

}  // namespace
}  // namespace engine
