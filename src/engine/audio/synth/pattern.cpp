/*
 * Parses text into a Pattern: a number of steps and the hits that fall on them. ParsePattern cuts
 * the suffixes off each word, and ParseWord makes the rest a small pattern that Append transposes
 * and puts at the end. A tie instead goes to Tie, which lengthens what is still sounding.
 * Malformed words throw std::runtime_error.
 */
#include "engine/audio/synth/pattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr int kMostSteps = 4096;
constexpr float kSoftVolume = 0.45f;

std::optional<float> HertzOf(std::string_view note) {
  // A letter's place is its distance from C in semitones; the blanks stand where the sharps are.
  constexpr std::string_view kScale = "C D EF G A B";
  if (note.size() < 2 || note.size() > 3 || note.back() < '0' || note.back() > '8') return std::nullopt;
  const size_t place = kScale.find(note[0]);
  if (place == std::string_view::npos) return std::nullopt;
  // A is at place 9, so A4 gives 0; C5 gives 0 - 9 + 12 = 3, about 523 Hz.
  int fromA4 = static_cast<int>(place) - 9 + 12 * (note.back() - '4');
  if (note.size() == 3) {
    if (note[1] != '#' && note[1] != 'b') return std::nullopt;
    fromA4 += note[1] == '#' ? 1 : -1;
  }
  return 440.f * std::exp2(static_cast<float>(fromA4) / 12.f);
}

/// Cuts a suffix such as "*4" off `word`.
int TakeSuffix(std::string_view& word, char mark, int least, int most, int otherwise) {
  const size_t at = word.find(mark);
  if (at == std::string_view::npos) return otherwise;
  int number = 0;
  const auto [end, error] = std::from_chars(word.data() + at + 1, word.data() + word.size(), number);
  // The number must run to the end of the word, so "*4x" is refused.
  if (error != std::errc() || end != word.data() + word.size() || number < least || number > most) {
    throw std::runtime_error(fmt::format("'{}' needs a number from {} to {} after '{}'", word, least, most, mark));
  }
  word = word.substr(0, at);
  return number;
}

Pattern ParseWord(std::string_view word, const NamedPatterns& known) {
  // Names come first, so a pattern called like a note hides that note.
  if (const auto named = known.find(word); named != known.end()) return named->second;
  Pattern pattern{.steps = 1};
  if (word == ".") return pattern;
  if (word == "x" || word == "o") return {{{.volume = word == "x" ? 1.f : kSoftVolume}}, 1};
  for (const std::string_view note : Split(word, '+')) {
    const auto hertz = HertzOf(note);
    if (!hertz) throw std::runtime_error(fmt::format("'{}' is neither a note nor an earlier pattern", note));
    // The notes of a chord all start on the same step.
    pattern.hits.push_back({.hertz = *hertz});
  }
  return pattern;
}

void Tie(Pattern& pattern) {
  for (Pattern::Hit& hit : pattern.hits) {
    // Only hits that reach the pattern's end are held on; after a rest there are none, and the tie
    // is one more silent step.
    if (hit.step + hit.steps == pattern.steps) ++hit.steps;
  }
  ++pattern.steps;
}

void Append(Pattern& pattern, const Pattern& more, int semitones) {
  for (Pattern::Hit hit : more.hits) {
    hit.step += pattern.steps;
    // A hit at 0 Hz stays at 0, so transposing leaves unpitched hits alone.
    hit.hertz *= std::exp2(static_cast<float>(semitones) / 12.f);
    pattern.hits.push_back(hit);
  }
  pattern.steps += more.steps;
}

}  // namespace

Pattern ParsePattern(std::string_view text, const NamedPatterns& known) {
  std::string words(text);
  std::ranges::replace_if(words, [](char letter) { return letter == '\n' || letter == '|'; }, ' ');
  Pattern pattern;
  for (std::string_view word : Split(words, ' ')) {
    if (word.empty()) continue;
    // The count is cut off first and so must be written last: "C4^2*3" works, "C4*3^2" does not.
    const int times = TakeSuffix(word, '*', 1, kMostSteps, 1);
    const int semitones = TakeSuffix(word, '^', -48, 48, 0);
    for (int i = 0; i < times; ++i) {
      word == "-" ? Tie(pattern) : Append(pattern, ParseWord(word, known), semitones);
      // Checked after every repeat, so that repeating a long named pattern stops soon after the
      // limit.
      if (pattern.steps > kMostSteps)
        throw std::runtime_error(fmt::format("a pattern has at most {} steps", kMostSteps));
    }
  }
  return pattern;
}

}  // namespace engine
