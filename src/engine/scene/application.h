#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/build_settings.h"
#include "engine/core/objects/event.h"

namespace engine {

struct AppConfig {
  std::vector<std::filesystem::path> contentDirs;  ///< A file in a later folder hides one in an earlier.
  std::filesystem::path dataDir;                   ///< Saves, preferences and logs.
  uint64_t seed = 1;
  /// Encrypts save files; by default the build's setting. Never log it.
  std::string savePassword{kBuildSettings.savePassword};
  std::filesystem::path contentPack;  ///< The content already read (`ContentPack`); none when empty.
};

/// The source tree that the running program was built in: the nearest folder above it that holds content/. Throws
/// when there is none.
std::filesystem::path FindProjectDir();
/// The pack of the game's content that the build puts beside the program.
std::filesystem::path BuiltContentPack();

/// One run of the game, from start to quit; only one exists at a time. It knows no window: a host feeds it frames.
class Application {
 public:
  /// Opens content and storage, with one empty scene. Throws when it cannot.
  explicit Application(AppConfig config);
  Application(const Application&) = delete;
  /// Pauses, quits and destroys everything, so that all is saved, and resets the run-wide state.
  ~Application();

  /// Loads content/data, runs the load-time hooks and loads `firstScene`, by default the project's first.
  void Boot(const std::string& firstScene = "");
  /// Advances by one frame of `seconds` real time. `draw`, if given, runs when the frame is ready to be shown.
  void Frame(float seconds, const std::function<void()>& draw = {});
  /// Losing focus also pauses.
  void SetFocus(bool focused);
  void SetPaused(bool paused);

 private:
  void StepPhysics();
};

/// What the rest of the code may know and ask of the running application.
struct App {
  static const AppConfig& Config();
  static bool IsPaused();
  static bool IsQuitting();
  /// Asks the host to end the run after this frame.
  static void RequestQuit();
  static bool QuitRequested();
  /// Asks the host to end the run after this frame and start a new one on the same data, as a player who closes and
  /// reopens the game would.
  static void RequestRestart();
  static bool RestartRequested();
  /// Raised after the components' `OnPause`.
  static Event<bool>& OnPause();
};

}  // namespace engine
