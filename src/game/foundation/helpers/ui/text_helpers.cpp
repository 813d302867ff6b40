/*
 * Turns counters, times and names into short display text, and searches text with or without
 * regard to case.
 */
#include "game/foundation/helpers/ui/text_helpers.h"

#include <algorithm>
#include <cctype>

#include "engine/core/format.h"
#include "game/foundation/prelude.h"

namespace qz {

namespace {

struct Magnitude {
  double threshold;
  double divisor;
  const char* suffix;
};

// Largest first, since `Shorten` takes the first threshold reached. K starts at 10,000 but divides
// by 1,000, so four-digit numbers stay whole.
constexpr Magnitude kMagnitudes[] = {
    {1e15, 1e15, "Q"}, {1e12, 1e12, "T"}, {1e9, 1e9, "B"}, {1e6, 1e6, "M"}, {1e4, 1e3, "K"},
};

/// The thresholds are compared at the number's own precision.
template <class Number>
std::string Shorten(Number number) {
  if (number < 0) return "0";
  for (const auto& [threshold, divisor, suffix] : kMagnitudes) {
    if (number >= static_cast<Number>(threshold)) return ToText(number / divisor, "0.##") + suffix;
  }
  return ToText(number, "#,0");
}

}  // namespace

std::string ToRoundedText(int number) {
  int unit = 1;
  while (number / unit >= 10'000) unit *= 10;
  // Cuts the digits after the fourth before formatting can round them: 123456 has unit 100,
  // becomes 123400 and gives "123.4K".
  return Shorten<int64_t>(number / unit * unit);
}

std::string ToRoundedText(float number) { return Shorten(number); }

std::string ToClockText(int seconds) {
  seconds = std::max(seconds, 0);
  // Minutes do not roll over into hours: 3725 gives "62:05".
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string GetNameTruncate(std::string_view name, int maxLetter) {
  int letters = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the cut never splits
    // a character.
    const bool startsLetter = (name[i] & 0xC0) != 0x80;
    if (startsLetter && letters++ == maxLetter) return std::string(name.substr(0, i)) + "...";
  }
  return std::string(name);
}

bool CaseInsensitiveContains(std::string_view text, std::string_view value, StringComparison comparison) {
  // `unsigned char`, because `std::tolower` is undefined for negative values.
  const auto same = [comparison](unsigned char a, unsigned char b) {
    return comparison == StringComparison::Ordinal ? a == b : std::tolower(a) == std::tolower(b);
  };
  // An empty value needs its own test: the search would answer with an empty range, which here
  // means not found.
  return value.empty() || !std::ranges::search(text, value, same).empty();
}

}  // namespace qz
