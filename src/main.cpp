/*
 * Turns the command line into options, then prints the help, prints the version or plays. Playing
 * builds the application and its window, runs the loop and starts over with fresh ones when the
 * game asks for a restart. Problems travel as exceptions to `main`, which prints them to the error
 * stream and turns them into a failing exit code.
 */
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <random>

#include "engine/audio/haptics.h"
#include "engine/audio/sound_device.h"
#include "engine/core/build_settings.h"
#include "engine/core/strings.h"
#include "engine/platform/phone/phone.h"
#include "engine/platform/window.h"
#include "engine/scene/application.h"
#include "engine/storage/data_folder.h"

namespace {

using namespace engine;

constexpr std::string_view kHelp = R"(Usage: quazrig [OPTION...]

  --data-dir DIR   where progress is kept (default: $XDG_DATA_HOME/quazrig, or ~/.local/share/quazrig)
  --size WxH       the window's size, such as 540x960
  --seed N         repeats the same luck (default: new luck each run)
  --content DIR    for authors: lays another content folder over the game's
  --scene NAME     for authors: starts in this scene
  --version
  --help
)";

struct Options {
  bool help = false;
  bool version = false;
  std::filesystem::path dataDir;
  std::vector<std::filesystem::path> contentDirs;  ///< Laid over the game's own, which is found only to play.
  std::string scene;
  Vec2i size = Screen::kDefaultSize;
  uint64_t seed = std::random_device()();
};

[[noreturn]] void Refuse(std::string_view problem) { throw std::runtime_error(fmt::format("{}; try --help", problem)); }

// Accepts the text only when all of it is the number: "12px", an empty text and a value too large
// for T are refused, and so is a minus sign when T is unsigned.
template <class T>
bool ReadNumber(std::string_view text, T& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

bool ReadSize(std::string_view text, Vec2i& size) {
  const auto sides = Split(text, 'x');
  return sides.size() == 2 && ReadNumber(sides[0], size.x) && ReadNumber(sides[1], size.y) &&
         size == glm::clamp(size, 100, 8192);
}

Options ReadOptions(std::span<char*> arguments) {
  Options options;
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view name = arguments[i];
    // Steps on to the option's value, so the loop does not read it as an option. After the last
    // argument it gives an empty text, which the checks below refuse.
    const auto value = [&] { return ++i < arguments.size() ? std::string_view(arguments[i]) : std::string_view(); };
    if (name == "--help") {
      options.help = true;
    } else if (name == "--version") {
      options.version = true;
    } else if (name == "--data-dir") {
      options.dataDir = value();
      if (options.dataDir.empty()) Refuse("--data-dir needs a folder");
    } else if (name == "--content") {
      // The path is stored first and checked in place; a missing value makes an empty path, which
      // is no folder either.
      if (!is_directory(options.contentDirs.emplace_back(value()))) Refuse("--content needs a folder");
    } else if (name == "--scene") {
      options.scene = value();
      if (options.scene.empty()) Refuse("--scene needs a name");
    } else if (name == "--size") {
      if (!ReadSize(value(), options.size)) Refuse("--size needs WxH, each from 100 to 8192");
    } else if (name == "--seed") {
      if (!ReadNumber(value(), options.seed)) Refuse("--seed needs a whole number, 0 or more");
    } else {
      Refuse(fmt::format("unknown option '{}'", name));
    }
  }
  return options;
}

// A signal handler may do very little; writing a flag of this type is allowed, and the window's
// loop polls it.
volatile std::sig_atomic_t stopRequested = 0;

void Play(const Options& options) {
  // A signal ends the loop as closing the window does, so that everything is saved.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopRequested = 1; });

  // The game's own folder comes first and the authors' follow in the order given, since they are
  // laid over it.
  std::vector<std::filesystem::path> contentDirs{FindProjectDir() / "content"};
  contentDirs.insert(contentDirs.end(), options.contentDirs.begin(), options.contentDirs.end());
  // Each pass destroys its window and then its application before the next is built. The seed
  // stays the same over restarts, even one that was drawn at random.
  for (bool again = true; again;) {
    Application app({.contentDirs = contentDirs,
                     .dataDir = options.dataDir.empty() ? DefaultDataFolder() : options.dataDir,
                     .seed = options.seed,
                     .contentPack = BuiltContentPack()});
    Window window({.title = std::string(kBuildSettings.productName), .size = options.size});
    SoundDevice::Open();
    Haptics::Connect(HapticMotor::Find());
    Phone::Get().UseDesktop();
    app.Boot(options.scene);
    window.Run(app, [] { return stopRequested != 0; });
    // Asked while the application still exists. A signal outweighs a restart, or the game would
    // come back after being told to stop.
    again = App::RestartRequested() && stopRequested == 0;
  }
}

}  // namespace

// The handler covers the reading of options too. All of them are read before any is acted on, so a
// bad option after --help is still refused.
int main(int argc, char** argv) try {
  const Options options = ReadOptions({argv, argv + argc});
  if (options.help) {
    fmt::print("{}", kHelp);
  } else if (options.version) {
    fmt::print("{} {}\n", kBuildSettings.productName, kBuildSettings.version);
  } else {
    Play(options);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  fmt::print(stderr, "quazrig: {}\n", failure.what());
  return EXIT_FAILURE;
}
