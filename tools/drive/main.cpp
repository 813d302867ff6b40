// The scripted player: plays the real game from a script, without a window. See docs/testing.md.
#include <charconv>
#include <cstdio>

#include "drive/command.h"
#include "drive/script.h"
#include "engine/core/strings.h"

namespace qz::drive {
namespace {

constexpr const char* kUsage =
    "quazrig-drive [--seed N] [--data-dir DIR] [--size WxH] [--render] [--content DIR] [--scene NAME] SCRIPT";

// Fails unless the whole word is a number within T's range: for uint16_t, 540 is read, while
// 70000, -1 and 540px are refused.
template <class T>
T ReadWhole(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) Fail("'{}' is no whole number", text);
  return number;
}

Vec2i ReadSize(std::string_view text) {
  const std::vector<std::string_view> sides = Split(text, 'x');
  if (sides.size() != 2) Fail("expected a size such as 540x960");
  return {ReadWhole<uint16_t>(sides[0]), ReadWhole<uint16_t>(sides[1])};
}

void PrintHelp() {
  fmt::print("{}\n\nSCRIPT (- is standard input) has one command a line:\n", kUsage);
  for (const Command& command : Command::All()) fmt::print("  {:30}{}\n", command.usage, command.help);
}

void Run(std::span<char*> words) {
  DriverOptions options;
  std::filesystem::path script;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    // Moves `i` on to the option's value, so the loop does not take that for a word of its own.
    // `word` still holds the option, for the message.
    const auto value = [&] {
      if (++i == words.size()) Fail("{} needs a value", word);
      return words[i];
    };
    if (word == "--help") {
      return PrintHelp();
    } else if (word == "--seed") {
      options.seed = ReadWhole<uint64_t>(value());
    } else if (word == "--data-dir") {
      options.dataDir = value();
    } else if (word == "--size") {
      options.screenSize = ReadSize(value());
    } else if (word == "--render") {
      options.render = true;
    } else if (word == "--content") {
      options.extraContent.emplace_back(value());
    } else if (word == "--scene") {
      // A second script is refused as well. A lone - does not start with --, so it passes as the
      // script's name.
      options.firstScene = value();
    } else if (word.starts_with("--") || !script.empty()) {
      Fail("unexpected '{}'\nusage: {}", word, kUsage);
    } else {
      script = word;
    }
  }
  if (script.empty()) Fail("usage: {}", kUsage);

  Driver driver(std::move(options));
  RunScript(driver, script);
  // Failures here belong to no line of the script, so its name is added. Quitting by hand matters:
  // the driver's destructor neither tells the watchers that the run ends nor checks the log.
  try {
    driver.Game();  // A `restart` on the last line has yet to boot.
    driver.Quit();
  } catch (const std::exception& failure) {
    Fail("{}: after the last line: {}", script.string(), failure.what());
  }
}

}  // namespace
}  // namespace qz::drive

int main(int count, char** words) {
  try {
    // The first word is the program's own name.
    qz::drive::Run(std::span(words, count).subspan(1));
    return 0;
  } catch (const std::exception& failure) {
    // Failures go to standard error with status 1, which keeps them apart from what the commands
    // print.
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
