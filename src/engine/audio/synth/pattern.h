#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A row of notes, timed in steps.
struct Pattern {
  struct Hit {
    int step = 0;
    int steps = 1;
    float hertz = 0.f;  ///< 0 leaves the pitch to the instrument.
    float volume = 1.f;
  };

  std::vector<Hit> hits;
  int steps = 0;
};

using NamedPatterns = std::map<std::string, Pattern, std::less<>>;

/// Reads words that each take one step: a note (`C4`, `F#3`, `Bb2`), a chord (`C4+E4`), a hit (`x`, or `o` for a
/// soft one), a rest (`.`) or a tie (`-`). A word may also name one of `known`; `^5` after a word transposes it by
/// semitones and `*4` repeats it. Bar lines (`|`) are for the reader. Throws on anything else.
Pattern ParsePattern(std::string_view text, const NamedPatterns& known);

}  // namespace engine
