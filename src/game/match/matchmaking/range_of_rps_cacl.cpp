/*
 * Turns range text into rows and looks numbers up in them. `ParseRanges` cuts `Representation`
 * into entries, reads two bounds and a result from each, and keeps the rows in the order of the
 * text. `GetResultForValue` looks only at those rows, so text that changes after loading has no
 * effect until `ParseRanges` runs again.
 */
#include "game/match/matchmaking/range_of_rps_cacl.h"

#include <charconv>

namespace qz {

ENGINE_DESCRIBE(RangeRPSValue) {
  FIELD(MinValue);
  FIELD(MaxValue);
  FIELD(Result);
}

ENGINE_DESCRIBE(RangeOfRPSCacl) {
  FIELD(Representation);
  FIELD(m_RangeRPSValues);
  ACTION(ParseRanges);
}

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Always with a point for the decimals, whatever the locale.
std::optional<float> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes a leading minus but no plus, so the plus goes first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses leftovers: "1.5x" stops at the x and gives nothing.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::vector<std::string_view> SplitEntries(std::string_view text) {
  std::vector<std::string_view> entries;
  size_t start = 0;
  // Runs one step past the last character, so that the final entry is closed without a separator.
  for (size_t i = 0; i <= text.size(); ++i) {
    size_t separator = 0;
    if (i == text.size()) {
      separator = 1;
    } else if (text[i] == '|') {
      separator = 1;
    } else if (text.compare(i, 2, ",\n") == 0) {
      separator = 2;
    }
    if (separator == 0) continue;
    if (i > start) entries.push_back(text.substr(start, i - start));
    start = i + separator;
    // The loop's own increment then lands on `start`: a ",\n" at 5 sets `start` to 7 and `i` to 6.
    i = start - 1;
  }
  return entries;
}

std::optional<RangeRPSValue> ParseEntry(std::string_view entry) {
  const auto equals = entry.find(" = ");
  if (equals == std::string_view::npos) return std::nullopt;
  std::string_view interval = Trim(entry.substr(0, equals));
  const auto result = ParseNumber(entry.substr(equals + 3));
  if (interval.empty() || !result) return std::nullopt;
  // Read before the brackets are stripped below. Anything but a square bracket counts as an end
  // left out.
  const bool startIncluded = interval.front() == '[';
  const bool endIncluded = interval.back() == ']';
  constexpr std::string_view brackets = "()[]";
  while (!interval.empty() && brackets.find(interval.front()) != std::string_view::npos) interval.remove_prefix(1);
  while (!interval.empty() && brackets.find(interval.back()) != std::string_view::npos) interval.remove_suffix(1);
  const auto comma = interval.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto min = ParseNumber(interval.substr(0, comma));
  const auto max = ParseNumber(interval.substr(comma + 1));
  if (!min || !max) return std::nullopt;
  // "[-1,-0.5) = -2" becomes the row -1 to -0.51 with result -2.
  return RangeRPSValue{startIncluded ? *min : *min + 0.01f, endIncluded ? *max : *max - 0.01f, *result};
}

}  // namespace

void RangeOfRPSCacl::ParseRanges() {
  m_RangeRPSValues.clear();
  for (const auto entry : SplitEntries(Representation)) {
    if (Trim(entry).empty()) continue;
    if (const auto row = ParseEntry(entry)) {
      m_RangeRPSValues.push_back(*row);
    } else {
      LogError("The range \"{}\" of {} is not written \"[min,max] = result\"", Trim(entry), name());
    }
  }
}

void RangeOfRPSCacl::AfterRead() {
  PPrefIntVariable::AfterRead();
  // Rows that came with the asset are kept; the text is parsed only when there are none.
  if (m_RangeRPSValues.empty() && !Representation.empty()) ParseRanges();
}

float RangeOfRPSCacl::GetResultForValue(float value) const {
  // Both limits come before the table, so no row can change the result there.
  if (value <= -100) return -6;
  if (value >= 100) return 6;
  // Where rows overlap the earlier one wins: "[0,1] = 2|[1,2] = 3" gives 2 at 1.
  for (const auto& row : m_RangeRPSValues) {
    if (row.MinValue <= value && row.MaxValue >= value) return row.Result;
  }
  return 0;
}

}  // namespace qz
