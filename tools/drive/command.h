#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace qz::drive {

/// Seconds after which an `until` fails, unless its line says otherwise.
inline constexpr double kLongestWait = 300;
/// Seconds that a finger waits for its target to appear.
inline constexpr double kPatience = 10;

/// One word of a script's line.
struct Word {
  std::string text;
  bool quoted = false;
};

/// The words after a command's name. Reading one as what it is not fails.
class Arguments {
 public:
  Arguments(std::vector<Word> words, std::filesystem::path scriptDir)
      : words_(std::move(words)), scriptDir_(std::move(scriptDir)) {}

  size_t size() const { return words_.size(); }
  bool IsQuoted(size_t index) const { return words_.at(index).quoted; }
  const std::string& Text(size_t index) const { return words_.at(index).text; }
  double Number(size_t index) const;
  /// Two numbers.
  Vec2 Pair(size_t index) const { return Vec2(Number(index), Number(index + 1)); }
  /// A number that is not negative; `otherwise` when it is left out.
  double Seconds(size_t index, double otherwise = 0) const;
  /// `on` or `off`.
  bool Switch(size_t index) const;
  /// An existing file or folder: relative to the script, or else to the current folder.
  std::filesystem::path Path(size_t index) const;

 private:
  std::vector<Word> words_;
  std::filesystem::path scriptDir_;
};

/// One form of a line. In `usage`, the leading lower-case words are the name, and each other word is an argument,
/// optional if in brackets: `until scene NAME [S]`. Forms of one name must differ in their number of arguments.
struct Command {
  std::string_view usage;
  std::string_view help;
  void (*run)(Driver& driver, const Arguments& arguments);

  static bool Register(Command command);
  /// Sorted by usage.
  static const std::vector<Command>& All();
};

/// Runs the command that the words spell.
void RunCommand(Driver& driver, const std::vector<Word>& words, const std::filesystem::path& scriptDir);

/// Defines a command, in any source file under tools/drive. Its body has `driver` and `arguments`:
///
///     DRIVE_COMMAND("wait S", "runs S seconds of frames") { driver.Wait(arguments.Seconds(0)); }
#define DRIVE_COMMAND(usage, help) DRIVE_COMMAND_NAMED(usage, help, ENGINE_UNIQUE(RunLine))
#define DRIVE_COMMAND_NAMED(usage, help, function)                                            \
  static void function(::qz::drive::Driver& driver, const ::qz::drive::Arguments& arguments); \
  [[maybe_unused]] static const bool ENGINE_UNIQUE(kCommand) =                                \
      ::qz::drive::Command::Register({usage, help, function});                                \
  static void function(::qz::drive::Driver& driver, const ::qz::drive::Arguments& arguments)

}  // namespace qz::drive
