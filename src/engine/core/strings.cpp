/*
 * Small text helpers. Trimming and splitting copy no characters: they return views into the
 * caller's text, which must outlive them. The replacing functions edit their own copy and return
 * it. Suggestions rank the candidates by an edit distance worked out here.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// Counts the inserted, removed or replaced letters with one row of the usual table: `row[i]` is
// the cost of turning the letters of `a` read so far into the first `i` of `b`. `diagonal` saves
// the entry that the step before overwrote. From "ab" to "b" the row goes {0, 1}, {1, 1}, {2, 1},
// which gives 1.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i) {
      const size_t replaced = diagonal + (letter != b[i - 1]);
      diagonal = row[i];
      row[i] = std::min({replaced, row[i] + 1, row[i - 1] + 1});
    }
  }
  return row.back();
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` is found at every position, so the loop would never end.
  if (from.empty()) return text;
  // Goes on behind the inserted text, so "a" to "aa" turns "aba" into "aabaa" and stops.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to) {
  if (const size_t at = text.find(from); !from.empty() && at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string SuggestNearest(std::string_view wrong, const std::vector<std::string>& candidates) {
  if (candidates.empty()) return "";
  const auto distance = [&](const std::string& candidate) { return EditDistance(wrong.substr(0, 200), candidate); };
  return "; did you mean '" + *std::ranges::min_element(candidates, {}, distance) + "'?";
}

}  // namespace engine
