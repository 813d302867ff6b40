/*
 * Steps the game at a fixed 60 frames a second, whatever the real time taken, and starts, ends and
 * restarts it as needed. Frame leads through Game and Open, so the first use brings the
 * application up. Watchers are told before and after each frame and as runs begin and end; they
 * and the frame count outlast restarts. Logged errors are only gathered at first, and CheckLog
 * turns them into a GameFault once the frame or the shutdown is over.
 */
#include "drive/driver.h"

#include <chrono>
#include <cstdlib>

#include "engine/render/frame.h"
#include "engine/render/screen.h"

namespace qz::drive {
namespace {

/// A Wednesday morning: far from any day's or week's end.
DateTime StartDate() { return {2026, 3, 4, 10}; }

// A static inside the function, so that DRIVE_WATCHER lines in other files can register during
// static initialisation, in whatever order the files come.
std::vector<std::function<std::unique_ptr<Watcher>()>>& WatcherMakers() {
  static std::vector<std::function<std::unique_ptr<Watcher>()>> makers;
  return makers;
}

std::filesystem::path MakeTemporaryDir() {
  // mkdtemp writes the final name over the X's in place, so the string must be writable.
  std::string path = std::filesystem::temp_directory_path() / "quazrig-drive-XXXXXX";
  if (!mkdtemp(path.data())) Fail("cannot make {}", path);
  return path;
}

}  // namespace

bool Watcher::Register(std::function<std::unique_ptr<Watcher>()> make) {
  WatcherMakers().push_back(std::move(make));
  return true;
}

Driver::Driver(DriverOptions options)
    : options_(std::move(options)), clock_(StartDate()), logListener_([this](const LogEntry& entry) {
        // Allowed parts are looked up as the error is logged; allowing one later does not drop an
        // error already gathered.
        if (entry.level < LogLevel::Error) return;
        for (const std::string& part : allowedErrors_) {
          if (entry.message.find(part) != std::string::npos) return;
        }
        errors_.push_back(entry.message);
      }) {
  if (options_.dataDir.empty()) options_.dataDir = temporaryDir_ = MakeTemporaryDir();
  for (const auto& make : WatcherMakers()) watchers_.push_back(make());
}

Driver::~Driver() {
  // The application goes before the folder that holds its data. temporaryDir_ is set only for a
  // folder made here, so a --data-dir is never removed.
  app_.reset();
  std::error_code ignored;
  if (!temporaryDir_.empty()) std::filesystem::remove_all(temporaryDir_, ignored);
}

Application& Driver::Open() {
  if (app_) return *app_;
  // Each restart has a seed of its own, or it would deal the last run's cards and guids again.
  AppConfig config{{FindProjectDir() / "content"}, options_.dataDir, options_.seed + (runs_++ << 32)};
  config.contentDirs.insert(config.contentDirs.end(), options_.extraContent.begin(), options_.extraContent.end());
  config.contentPack = BuiltContentPack();
  app_ = std::make_unique<Application>(std::move(config));
  Screen::SetSize(options_.screenSize.x, options_.screenSize.y);
  return *app_;
}

Application& Driver::Game() {
  Open();
  // booted_ is set before the first frame, because Frame calls Game again and would otherwise boot
  // without end.
  if (!std::exchange(booted_, true)) {
    Tell(&Watcher::OnRunBegan);
    app_->Boot(options_.firstScene);
    Frame();
  }
  return *app_;
}

void Driver::Quit() {
  // Watchers hear of the end while the application still exists. The log is checked after it is
  // gone, so errors from shutting down count too.
  if (std::exchange(booted_, false)) Tell(&Watcher::OnRunEnding);
  app_.reset();
  CheckLog();
}

void Driver::Frame() {
  // If this boots the game, the boot runs a frame of its own first, and frames_ goes up by two.
  Application& app = Game();
  if (App::RestartRequested()) {
    // As the host does: the run ends, and the next frame is the first of a new one.
    Quit();
    return Frame();
  }
  if (App::QuitRequested()) throw GameFault("the game has quit");
  Tell(&Watcher::BeforeFrame);

  drawMilliseconds_ = 0;
  const auto draw = [this] {
    const auto drawStart = std::chrono::steady_clock::now();
    DrawFrame();
    drawMilliseconds_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawStart).count();
  };
  const auto start = std::chrono::steady_clock::now();
  app.Frame(1.f / kFramesPerSecond, options_.render ? std::function<void()>(draw) : nullptr);
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;

  // Counted before the watchers are told, so that Frames() gives them the number of the frame just
  // run.
  ++frames_;
  for (const std::unique_ptr<Watcher>& watcher : watchers_) watcher->AfterFrame(*this, taken.count());
  CheckLog();
}

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  Game();
  // The condition is also tested after the last frame: 0.5 s allows 30 frames and 31 tests, and 0
  // s tests once without a frame.
  for (int left = RoundToInt(seconds * kFramesPerSecond); !condition(); --left) {
    if (left <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::BeginAction() {
  Game();
  Tell(&Watcher::OnAction);
}

void Driver::CheckLog() {
  // Names the first error and empties the list, so the next check starts afresh.
  if (!errors_.empty()) throw GameFault("the game logged: " + std::exchange(errors_, {}).front());
}

void Driver::Tell(void (Watcher::*notice)(Driver&)) {
  for (const std::unique_ptr<Watcher>& watcher : watchers_) (*watcher.*notice)(*this);
}

}  // namespace qz::drive
