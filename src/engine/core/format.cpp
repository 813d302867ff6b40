/*
 * Writes numbers, dates, text and enum members by pattern and culture, and parses numbers. ToText
 * picks the TextOf overload for the held type. A number becomes a Decimal and its pattern a
 * NumberLayout, which Write joins; a date's pattern is walked one run of equal letters at a time.
 * FormatList finds the places in a longer text and hands each to ToText. Patterns that cannot be
 * understood end in Refuse, which throws std::invalid_argument.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/strings.h"

namespace engine {
namespace {

// Invariant and Current pick their rows by index, so the first two must stay where they are.
constexpr Culture kCultures[] = {
    {"", ".", ",", " %", "MM/dd/yyyy", "HH:mm:ss", DayOfWeek::Sunday},
    {"en-US", ".", ",", "%", "M/d/yyyy", "h:mm:ss tt", DayOfWeek::Sunday},
    {"en-GB", ".", ",", "%", "dd/MM/yyyy", "HH:mm:ss", DayOfWeek::Monday},
    {"de-DE", ",", ".", " %", "dd.MM.yyyy", "HH:mm:ss", DayOfWeek::Monday},
    {"fr-FR", ",", " ", " %", "dd/MM/yyyy", "HH:mm:ss", DayOfWeek::Monday},
};

constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

[[noreturn]] void Refuse(std::string_view pattern) {
  throw std::invalid_argument(fmt::format("bad format pattern '{}'", pattern));
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes no plus sign, so one is removed here. "+-5" keeps its plus and therefore
  // fails instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12px" gives nothing, and neither does a value too large for
  // the type.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Takes one character, quoted text or escaped character off `pattern`, and gives what it stands for.
std::string_view TakeLiteral(std::string_view& pattern) {
  const bool quoted = pattern[0] == '\'';
  const size_t first = quoted || pattern[0] == '\\' ? 1 : 0;
  const size_t end = quoted ? pattern.find('\'', 1) : first + 1;
  // Catches both a quote that is never closed, where `end` is npos, and a backslash with nothing
  // after it. `pattern` must not be empty on entry.
  if (end > pattern.size()) Refuse(pattern);
  const std::string_view literal = pattern.substr(first, end - first);
  pattern.remove_prefix(quoted ? end + 1 : end);
  return literal;
}

/// A number as 0.`digits` x 10^`point`. Rounding these, not the binary value, takes 2.675 to 2.68 as people expect.
struct Decimal {
  bool negative = false;
  std::string digits;  ///< Without zeros at either end; empty for zero.
  int point = 0;

  /// From "-1234" or "-1.234e+03".
  explicit Decimal(std::string_view text) : negative(text.starts_with('-')) {
    const size_t exponent = text.find('e');
    // Keeps the digits alone, since '-' and '.' both sort before '0'.
    std::ranges::copy_if(text.substr(0, exponent), std::back_inserter(digits), [](char c) { return c >= '0'; });
    // Must come before the zeros are trimmed: "1200" has its point at 4 though only "12" remains.
    // "-1.234e+03" gives 3 + 1 = 4 as well.
    point = exponent == text.npos ? Count() : *ParseInt(text.substr(exponent + 1)) + 1;
    TrimZeros();
  }

  int Count() const { return static_cast<int>(digits.size()); }
  // Places beyond the stored digits read as zero, which lets Write pad on both sides without
  // special cases.
  char At(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }
  // With nothing but zeros the search gives npos, and npos + 1 wraps to 0, so all is erased.
  void TrimZeros() { digits.erase(digits.find_last_not_of('0') + 1); }

  // Rounds halves away from zero. 2.675 to 2 decimals keeps 3 digits; the next is '5', so 267
  // becomes 268. `kept` may be negative, as for 0.004 to 1 decimal, and then nothing remains.
  void Round(int decimals) {
    const int kept = point + decimals;
    const bool up = At(kept) >= '5';
    digits.resize(std::clamp(kept, 0, Count()));
    if (!up) return TrimZeros();
    // Nines that carry turn into zeros, which need not be stored. 9.96 to 1 decimal leaves "99",
    // then nothing, so a new leading digit is made and the point moves: 10.
    digits.erase(digits.find_last_not_of('9') + 1);
    if (digits.empty()) {
      digits = "0";
      ++point;
    }
    ++digits.back();
  }
};

/// What any number pattern comes down to.
struct NumberLayout {
  int minWhole = 1, minDecimals = 0, maxDecimals = 0;
  bool grouped = false, percent = false;
  std::string prefix, suffix;
};

NumberLayout ReadDigitPattern(std::string_view pattern) {
  NumberLayout layout{.minWhole = 0};
  bool inNumber = false, inFraction = false;
  while (!pattern.empty()) {
    const char c = pattern[0];
    // Once the suffix has begun, digit signs belong to it too.
    if (!layout.suffix.empty() || std::string_view("0#,.").find(c) == pattern.npos) {
      // Only a bare percent sign scales the number; a quoted or escaped one begins with another
      // character and is merely printed.
      layout.percent |= c == '%';
      (inNumber ? layout.suffix : layout.prefix) += TakeLiteral(pattern);
      continue;
    }
    pattern.remove_prefix(1);
    inNumber = true;
    if (c == '.') {
      inFraction = true;
    } else if (c == ',') {
      layout.grouped = true;
    } else if (inFraction) {
      ++layout.maxDecimals;
      if (c == '0') layout.minDecimals = layout.maxDecimals;
    } else if (c == '0' || layout.minWhole > 0) {
      ++layout.minWhole;
    }
  }
  return layout;
}

NumberLayout ReadNumberPattern(std::string_view pattern, const Culture& culture) {
  // One letter with up to two digits, such as "N2" or "P". Anything else is read sign by sign.
  // WriteNumber has dealt with the empty pattern, so the first character exists.
  const bool standard = std::isalpha(static_cast<unsigned char>(pattern[0])) && pattern.size() <= 3 &&
                        pattern.find_first_not_of("0123456789", 1) == pattern.npos;
  if (!standard) return ReadDigitPattern(pattern);
  const auto count = ParseInt(pattern.substr(1));
  const int decimals = count.value_or(culture.decimalDigits);
  NumberLayout layout{.minDecimals = decimals, .maxDecimals = decimals};
  switch (std::toupper(pattern[0])) {
    case 'D':
      // D3 writes 7 as 007; D0 still writes one digit.
      return {.minWhole = std::max(count.value_or(1), 1)};
    case 'F':
      return layout;
    case 'P':
      layout.percent = true;
      layout.suffix = culture.percentSuffix;
      [[fallthrough]];
    case 'N':
      layout.grouped = true;
      return layout;
    default:
      Refuse(pattern);
  }
}

std::string Write(Decimal number, const NumberLayout& layout, const Culture& culture) {
  // Has to precede the rounding: 0.1234 with one decimal becomes 12.3, not 10.
  if (layout.percent) number.point += 2;
  number.Round(layout.maxDecimals);
  // So -0.004 to two decimals is 0.00 without a minus, and "0.##" does not write decimals for a
  // point left far to the left.
  if (number.digits.empty()) number = Decimal("0e-1");  // Neither a sign nor whole digits of its own.

  std::string text = (number.negative ? "-" : "") + layout.prefix;
  for (int place = std::max(number.point, layout.minWhole); place > 0; --place) {
    text += number.At(number.point - place);
    // Places count down to 1 at the units, so 1234567 gets separators after places 7 and 4.
    if (layout.grouped && place > 1 && place % 3 == 1) text += culture.groupSeparator;
  }
  // Rounding has already limited the digits present, so this pads up to the minimum: 2.5 under
  // "0.00" becomes 2.50.
  const int decimals = std::max(layout.minDecimals, number.Count() - number.point);
  if (decimals > 0) text += culture.decimalSeparator;
  for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
  return text + layout.suffix;
}

/// All the digits, with an exponent where they would be lost among zeros.
std::string WritePlain(Decimal number, int precision, const Culture& culture) {
  const NumberLayout layout{.maxDecimals = 99};
  const int exponent = number.point - 1;
  // With a float's precision of 7, 1234567 stays plain and 10000000 becomes 1E+07; 0.0001 stays
  // plain and 0.00001 becomes 1E-05.
  if (exponent > -5 && exponent < std::max(precision, number.Count())) return Write(number, layout, culture);
  number.point = 1;
  return fmt::format("{}E{:+03}", Write(number, layout, culture), exponent);
}

std::string WriteNumber(const Decimal& number, int precision, std::string_view pattern, const Culture& culture) {
  if (pattern.empty() || pattern == "G" || pattern == "R") return WritePlain(number, precision, culture);
  return Write(number, ReadNumberPattern(pattern, culture), culture);
}

std::string TextOf(int64_t value, std::string_view pattern, const Culture& culture) {
  // An int64_t has at most 19 digits, so it is never written with an exponent.
  return WriteNumber(Decimal(std::to_string(value)), 19, pattern, culture);
}

template <std::floating_point T>
std::string TextOf(T value, std::string_view pattern, const Culture& culture) {
  // Decimal reads digits only, so these leave first, whatever the pattern.
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
  constexpr int kPrecision = std::same_as<T, float> ? 7 : 15;
  constexpr auto kForm = std::chars_format::scientific;
  char text[32];
  // "R" asks for the shortest digits that read back as the same value. Otherwise 7 or 15
  // significant digits hide binary noise, so that 0.7f gives 0.7.
  char* end = pattern == "R" ? std::to_chars(text, std::end(text), value, kForm).ptr
                             : std::to_chars(text, std::end(text), value, kForm, kPrecision - 1).ptr;
  return WriteNumber(Decimal({text, end}), kPrecision, pattern, culture);
}

/// What a run of `count` equal letters stands for; none when the letter has no meaning.
std::optional<std::string> DateField(DateTime date, char letter, size_t count) {
  const auto number = [&](int value) { return fmt::format("{:0{}}", value, count); };
  const auto name = [&](std::string_view whole) { return std::string(count == 3 ? whole.substr(0, 3) : whole); };
  switch (letter) {
    case 'y':
      return number(count <= 2 ? date.Year() % 100 : date.Year());
    case 'M':
      return count <= 2 ? number(date.Month()) : name(kMonths[date.Month() - 1]);
    case 'd':
      return count <= 2 ? number(date.Day()) : name(EnumName(date.Weekday()));
    case 'H':
      return number(date.Hour());
    case 'h':
      // Hours 0 and 12 both give 12, and 13 gives 1.
      return number((date.Hour() + 11) % 12 + 1);
    case 'm':
      return number(date.Minute());
    case 's':
      return number(date.Second());
    case 'f':
      // Cuts and does not round: a quarter second is 2500000 ticks, and "ff" takes "25".
      return fmt::format("{:07}", date.ticks() % TimeSpan::kTicksPerSecond).substr(0, count);
    case 't':
      return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, count);
    default:
      return std::nullopt;
  }
}

std::string TextOf(DateTime date, std::string_view pattern, const Culture& culture) {
  // The recursion ends there, because "d" and "T" are swapped for the culture's longer patterns.
  if (pattern.empty() || pattern == "G") return TextOf(date, "d", culture) + " " + TextOf(date, "T", culture);
  if (pattern == "d") pattern = culture.shortDate;
  if (pattern == "T") pattern = culture.longTime;
  // A single letter names a whole format, so "H" alone is refused although it works as a field
  // within a longer pattern.
  if (pattern.size() == 1) Refuse(pattern);
  std::string text;
  while (!pattern.empty()) {
    // The search gives npos when the run reaches the end of the pattern; min turns that into its
    // length.
    const size_t count = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    if (const auto field = DateField(date, pattern[0], count)) {
      text += *field;
      pattern.remove_prefix(count);
    } else {
      text += TakeLiteral(pattern);
    }
  }
  return text;
}

std::string TextOf(std::string_view text, std::string_view, const Culture&) { return std::string(text); }

std::string TextOf(EnumValue member, std::string_view, const Culture&) { return member.Name(); }

}  // namespace

const Culture& Culture::Invariant() { return kCultures[0]; }

const Culture& Culture::Current() { return kCultures[1]; }

const Culture* Culture::Find(std::string_view name) {
  // The match is exact, and the empty name finds the invariant culture.
  const auto found = std::ranges::find(kCultures, name, &Culture::name);
  return found == std::end(kCultures) ? nullptr : found;
}

std::string ToText(FormatArgument value, std::string_view pattern, const Culture& culture) {
  return std::visit([&](auto held) { return TextOf(held, pattern, culture); }, value.value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       const Culture& culture) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const std::string_view rest = pattern.substr(i);
    // Doubled braces are tested first, or "{{" would open a place. A lone '}' is copied as it is.
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += pattern[++i];
    } else if (rest[0] != '{') {
      text += rest[0];
    } else {
      const size_t close = rest.find('}');
      if (close == rest.npos) Refuse(pattern);
      const std::string_view place = rest.substr(1, close - 1);
      // Splits at the first colon only, so "{0:HH:mm}" passes on "HH:mm" whole.
      const size_t colon = place.find(':');
      const auto index = Parse<size_t>(place.substr(0, colon));
      if (!index || *index >= arguments.size()) Refuse(pattern);
      text += ToText(arguments.begin()[*index], colon == place.npos ? "" : place.substr(colon + 1), culture);
      // Stops on the closing brace; the loop's increment steps past it.
      i += close;
    }
  }
  return text;
}

// These ignore cultures: the decimal sign is '.', and group separators are refused. The
// floating-point ones accept "nan" and "inf".
std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace engine
