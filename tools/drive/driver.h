#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/phases.h"
#include "engine/scene/application.h"

namespace qz::drive {

using namespace engine;

class Driver;

/// Ends the script, with a message that names its line.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// What the game did wrong rather than the script: an error logged, or a quit. It ends the script even where failed
/// commands are only skipped.
struct GameFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  uint64_t seed = 1;
  std::filesystem::path dataDir;  ///< Empty for a temporary one.
  Vec2i screenSize{540, 960};
  bool render = false;
  std::string firstScene;  ///< Empty for the game's own.
  std::vector<std::filesystem::path> extraContent;
};

/// What a family of commands keeps for the whole script, restarts included, and does between its commands.
/// `DRIVE_WATCHER(Autopilot);` gives every driver one, which `driver.Get<Autopilot>()` finds.
class Watcher {
 public:
  virtual ~Watcher() = default;

  /// The application exists and is about to boot.
  virtual void OnRunBegan(Driver& driver) {}
  virtual void OnRunEnding(Driver& driver) {}
  /// The script is about to do something as the player: tap, type, leave the game.
  virtual void OnAction(Driver& driver) {}
  /// The moment to feed input.
  virtual void BeforeFrame(Driver& driver) {}
  virtual void AfterFrame(Driver& driver, double milliseconds) {}

  static bool Register(std::function<std::unique_ptr<Watcher>()> make);
};

#define DRIVE_WATCHER(T)                                       \
  [[maybe_unused]] static const bool ENGINE_UNIQUE(kWatcher) = \
      ::qz::drive::Watcher::Register([] { return std::make_unique<T>(); })

/// Runs the real game without a window, a frame at a time. Whatever runs frames fails once the game has logged an
/// error.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit Driver(DriverOptions options);
  ~Driver();

  DriverOptions& options() { return options_; }
  SimulatedClock& clock() { return clock_; }
  bool IsOpen() const { return app_ != nullptr; }
  bool IsBooted() const { return booted_; }
  /// The application, with content and storage open but perhaps not booted.
  Application& Open();
  /// The running game, booted first if need be.
  Application& Game();
  /// Quits, so that all is saved. The next use starts the game again.
  void Quit();

  void Frame();
  void Wait(double seconds);
  /// Runs frames until `condition` holds; false if it still does not after `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);
  /// The frames run by the whole script, in seconds.
  double Seconds() const { return static_cast<double>(frames_) / kFramesPerSecond; }
  /// The frames run by the whole script.
  int64_t Frames() const { return frames_; }
  /// Of the last frame's milliseconds, those spent drawing it (0 without --render).
  double DrawMilliseconds() const { return drawMilliseconds_; }

  /// Tells the watchers that the player acts.
  void BeginAction();
  /// Fails if the game has logged an error since the last check.
  void CheckLog();
  /// An error that contains one of these is what the script brought about, and fails nothing.
  std::vector<std::string>& allowedErrors() { return allowedErrors_; }
  /// While set, a command that fails is reported and skipped, unless the game is at fault: for a player coming back
  /// to a task after the game was killed, who finds part of it done.
  bool& lenient() { return lenient_; }

  template <class T>
  T& Get() {
    for (const std::unique_ptr<Watcher>& watcher : watchers_) {
      if (T* found = dynamic_cast<T*>(watcher.get())) return *found;
    }
    Fail("{} is no registered watcher", NameOfType(typeid(T)));
  }

 private:
  void Tell(void (Watcher::*notice)(Driver&));

  DriverOptions options_;
  std::filesystem::path temporaryDir_;
  SimulatedClock clock_;
  std::vector<std::string> errors_;
  std::vector<std::string> allowedErrors_;
  LogListener logListener_;
  std::vector<std::unique_ptr<Watcher>> watchers_;
  std::unique_ptr<Application> app_;
  bool booted_ = false;
  bool lenient_ = false;
  uint64_t runs_ = 0;
  int64_t frames_ = 0;
  double drawMilliseconds_ = 0;
};

}  // namespace qz::drive
