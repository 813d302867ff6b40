#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/math/random.h"

namespace engine {

/// Damages bytes the way disks, crashes and careless hands do: flipped bits, lost and repeated spans, stray tokens,
/// cut-off ends. The same seed always gives the same damage.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : random_(seed) {}

  std::string Mutate(std::string text) {
    const int steps = random_.Range(1, 3);
    for (int step = 0; step < steps; ++step) MutateOnce(text);
    return text;
  }

  /// How many inputs a reader's test should try: `QUAZRIG_MUTATIONS` from the environment, else `quick`.
  static int Count(int quick) {
    const char* given = std::getenv("QUAZRIG_MUTATIONS");
    return given ? std::max(1, std::atoi(given)) : quick;
  }

 private:
  void MutateOnce(std::string& text) {
    static constexpr std::string_view kTokens[] = {"{",    "}",    "[",     "]",        ":",    ",",
                                                   "-",    "\"",   "'",     "\n",       "  ",   "~",
                                                   "null", "true", "1e309", "-1",       "NaN",  "9223372036854775808",
                                                   "0x",   "&a",   "*a",    "!!",       "$(",   ")",
                                                   "#",    "%",    "\0",    "\xff\xfe", "\xc3", "\\u0000"};
    const size_t size = text.size();
    const size_t at = size == 0 ? 0 : static_cast<size_t>(random_.Index(size));
    switch (random_.Range(0, 6)) {
      case 0:  // a flipped bit
        if (size > 0) text[at] = static_cast<char>(text[at] ^ (1 << random_.Range(0, 8)));
        break;
      case 1:  // a lost span
        text.erase(at, static_cast<size_t>(random_.Range(1, 64)));
        break;
      case 2:  // a repeated span
        text.insert(at, text.substr(at, static_cast<size_t>(random_.Range(1, 64))));
        break;
      case 3:  // a stray token
        text.insert(at, random_.Pick(kTokens));
        break;
      case 4:  // a cut-off end
        text.resize(at);
        break;
      default:  // a random byte
        if (size > 0) text[at] = static_cast<char>(random_.Range(0, 256));
        break;
    }
  }

  RandomSource random_;
};

}  // namespace engine
