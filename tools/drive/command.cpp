/*
 * Finds the command that a script's line spells and runs it with the words left over as its
 * arguments. Commands register themselves in one sorted list, and a usage text is both the help
 * and the grammar: `Shape` derives from it the name and the permitted number of arguments.
 * `RunCommand` tries each shape on the line, and the command's body then reads its words through
 * `Arguments`, which fails on a word of the wrong kind.
 */
#include "drive/command.h"

#include <algorithm>
#include <charconv>

#include "engine/core/strings.h"

namespace qz::drive {
namespace {

std::vector<Command>& Commands() {
  // A function's static exists from its first use, so commands can register during static
  // initialization from any source file, in whatever order the files are initialized.
  static std::vector<Command> commands;
  return commands;
}

/// What a command's usage says of the lines that it takes.
struct Shape {
  // `until scene NAME [S]` gives the name `until scene`, least 1 and most 2. Once an argument has
  // been seen, a lower-case word counts as an argument too.
  explicit Shape(std::string_view usage) {
    for (const std::string_view word : Split(usage, ' ')) {
      if (most == 0 && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == std::string_view::npos) {
        name.push_back(word);
      } else {
        // A last word such as [KEY=VALUE...] takes any number of words.
        most = word.ends_with("...]") || word.ends_with("...") ? SIZE_MAX : most + 1;
        least += !word.starts_with('[');
      }
    }
  }

  bool Fits(const std::vector<Word>& words) const {
    // The first test must come first: it ensures that there are at least as many words as name
    // parts, so the unsigned subtraction cannot wrap and `std::equal` stays within `words`.
    if (words.size() < name.size() + least || words.size() - name.size() > most) return false;
    return std::equal(name.begin(), name.end(), words.begin(),
                      [](std::string_view part, const Word& word) { return !word.quoted && word.text == part; });
  }

  std::vector<std::string_view> name;
  size_t least = 0;
  size_t most = 0;
};

}  // namespace

double Arguments::Number(size_t index) const {
  std::string_view text = Text(index);
  // `from_chars` takes a leading minus but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so `5s` fails; `from_chars` also reads `inf` and `nan`, which
  // `isfinite` turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    Fail("'{}' is no number", Text(index));
  }
  return number;
}

double Arguments::Seconds(size_t index, double otherwise) const {
  const double seconds = index < size() ? Number(index) : otherwise;
  if (seconds < 0) Fail("a time cannot be negative");
  return seconds;
}

bool Arguments::Switch(size_t index) const {
  if (Text(index) != "on" && Text(index) != "off") Fail("expected on or off");
  return Text(index) == "on";
}

std::filesystem::path Arguments::Path(size_t index) const {
  for (const std::filesystem::path& path : {scriptDir_ / Text(index), std::filesystem::path(Text(index))}) {
    if (exists(path)) return path.lexically_normal();
  }
  Fail("cannot find {}", Text(index));
}

bool Command::Register(Command command) {
  Commands().insert(std::ranges::upper_bound(Commands(), command.usage, {}, &Command::usage), command);
  return true;
}

const std::vector<Command>& Command::All() { return Commands(); }

void RunCommand(Driver& driver, const std::vector<Word>& words, const std::filesystem::path& scriptDir) {
  std::vector<std::string> names;
  std::string forms;
  // Of the commands that fit, the one with the longest name: `expect record sums` is not a table named "sums".
  const Command* best = nullptr;
  size_t bestLength = 0;
  for (const Command& command : Command::All()) {
    const Shape shape(command.usage);
    if (shape.Fits(words)) {
      // On equal lengths the earlier command in usage order stays.
      if (!best || shape.name.size() > bestLength) {
        best = &command;
        bestLength = shape.name.size();
      }
      continue;
    }
    names.emplace_back(shape.name.front());
    // `words` must not be empty. For `expect record` without a table, this gathers the usages that
    // start with `expect`, joined by bars, for the message below.
    if (names.back() == words.front().text) forms += fmt::format("{}{}", forms.empty() ? "" : " | ", command.usage);
  }
  if (best) {
    best->run(driver, Arguments({words.begin() + static_cast<std::ptrdiff_t>(bestLength), words.end()}, scriptDir));
    return driver.CheckLog();
  }
  if (!forms.empty()) Fail("expected {}", forms);
  Fail("unknown command '{}'{}", words.front().text, SuggestNearest(words.front().text, names));
}

}  // namespace qz::drive
