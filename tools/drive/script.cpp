/*
 * Reads scripts line by line and runs each line as a command. `RunScript` opens the source, and
 * `RunLines` splits each line with `SplitWords` and passes the words on with the script's folder.
 * The `include` command leads back into `RunScript`, so a failure deep inside gains one file and
 * line for each level on its way out.
 */
#include "drive/script.h"

#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "drive/command.h"
#include "engine/core/strings.h"

namespace qz::drive {
namespace {

constexpr int kDeepestInclude = 32;

/// Stops a script that includes itself.
struct IncludeDepth : Watcher {
  int depth = 0;
};

DRIVE_WATCHER(IncludeDepth);

}  // namespace

std::vector<Word> SplitWords(const std::string& line) {
  std::vector<Word> words;
  std::istringstream rest(line);
  // A # is looked for only where a word begins, so a#b stays one word.
  while (!(rest >> std::ws).eof() && rest.peek() != '#') {
    Word& word = words.emplace_back();
    // Noted before the word is read, because `std::quoted` strips the quotes.
    word.quoted = rest.peek() == '"';
    if (!(rest >> std::quoted(word.text))) Fail("a quote is not closed");
  }
  return words;
}

namespace {

void RunLines(Driver& driver, std::istream& lines, const std::filesystem::path& file) {
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      if (const std::vector<Word> words = SplitWords(line); !words.empty()) {
        RunCommand(driver, words, file.parent_path());
      }
    } catch (const GameFault& fault) {
      // Caught ahead of the general handler, so that a `GameFault` ends the script even while
      // lenient.
      throw GameFault(fmt::format("{}:{}: {}: {}", file.string(), number, Trim(line), fault.what()));
    } catch (const std::exception& failure) {
      if (!driver.lenient()) Fail("{}:{}: {}: {}", file.string(), number, Trim(line), failure.what());
      fmt::print("skipped {}:{}: {}: {}\n", file.string(), number, Trim(line), failure.what());
    }
    std::fflush(stdout);  // Whoever pipes commands in may be waiting for the answer.
  }
}

}  // namespace

void RunScript(Driver& driver, const std::filesystem::path& file) {
  // The name "stdin" has no parent path, which leaves the folder for its commands empty.
  if (file == "-") return RunLines(driver, std::cin, "stdin");
  std::ifstream lines(file);
  // Opening a folder as a stream can succeed on some systems, so it is ruled out by itself.
  if (!lines || is_directory(file)) Fail("cannot read {}", file.string());
  RunLines(driver, lines, file);
}

DRIVE_COMMAND("include FILE", "runs another script: relative to this one, or else to the current folder") {
  int& depth = driver.Get<IncludeDepth>().depth;
  // The depth lives in the driver and is shared by all nested runs: 32 levels pass and the 33rd
  // fails.
  if (++depth > kDeepestInclude) Fail("includes are nested too deeply");
  RunScript(driver, arguments.Path(0));
  --depth;
}

DRIVE_COMMAND("echo \"T\"", "prints T") { fmt::print("{}\n", arguments.Text(0)); }

DRIVE_COMMAND("lenient on|off",
              "while on, a command that fails prints `skipped` and its reason, and the script goes on; an error that "
              "the game logs still fails") {
  driver.lenient() = arguments.Switch(0);
}

DRIVE_COMMAND("allow error \"T\"", "from here on, an error that the game logs fails nothing if it contains T") {
  driver.allowedErrors().push_back(arguments.Text(0));
}

}  // namespace qz::drive
