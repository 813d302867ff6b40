#pragma once

// Text for players and for stored values, from patterns that content and translations can supply. (Messages for
// developers use fmt.) A bad pattern throws `std::invalid_argument`.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/date_time.h"
#include "engine/core/reflection/enum.h"

namespace engine {

/// How a region writes numbers and dates. Months and days have their English names in all of them.
/// For a style of your own, copy one and change it.
struct Culture {
  std::string_view name;
  std::string_view decimalSeparator;
  std::string_view groupSeparator;
  std::string_view percentSuffix;
  std::string_view shortDate;
  std::string_view longTime;
  DayOfWeek firstDayOfWeek;
  int decimalDigits = 2;  ///< For "F", "N" and "P" without a number.

  /// For what is stored. Its name is empty.
  static const Culture& Invariant();
  /// The one the game is played in: "en-US".
  static const Culture& Current();
  /// Null when there is none of that name.
  static const Culture* Find(std::string_view name);
};

/// One value to be formatted. It does not own text, so it lives only as an argument.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(bool truth) : value(truth ? "True" : "False") {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(DateTime date) : value(date) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  template <DescribedEnum E>
  FormatArgument(E member) : value(EnumValue(member)) {}

  std::variant<int64_t, float, double, DateTime, std::string_view, EnumValue> value;
};

/// One value as text. Floats count with 7 significant digits and doubles with 15; halves round away from zero.
///
///   numbers  ""  plain            "D2" 03        "F2" 1234.50   "N0" 1,235   "P0" 25%
///            "R" reads back equal "00" 03        "0.##" 1234.5  "#,0" 1,235  "0.0%" 25.0%
///   dates    ""  date and time    "d" date       "T" time       or letters: yyyy MM MMMM dd dddd HH hh mm ss fff tt
///
/// Other characters stand for themselves; so does anything in single quotes or after a backslash.
std::string ToText(FormatArgument value, std::string_view pattern = "", const Culture& culture = Culture::Current());

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       const Culture& culture = Culture::Current());

/// Fills numbered places, each with an optional `ToText` pattern: `FormatText("{0:00}:{1:00}", 5, 9)` is "05:09".
/// "{{" and "}}" are braces.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

// These read the whole text, with a decimal point and without groups; blanks around it are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
