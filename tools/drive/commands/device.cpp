// Time, and what happens to the phone around the game.
#include <csignal>
#include <cstdio>
#include <fstream>

#include "drive/command.h"
#include "drive/screen_view.h"
#include "engine/core/run_state.h"
#include "engine/platform/phone/phone.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/storage/disk.h"

namespace qz::drive {
namespace {

/// Keeps the network as the script set it, across restarts.
struct Connection : Watcher {
  void Apply() const { Phone::Get().network = std::make_unique<SimulatedNetwork>(reachable); }
  void OnRunBegan(Driver&) override { Apply(); }

  bool reachable = true;
};

DRIVE_WATCHER(Connection);

/// Keeps the storage full or not as the script set it, across restarts. While it is full, no file can be made or grown,
/// by the game or by its database, as on a real full disk; what is stored still reads.
struct Storage : Watcher {
  void Apply() const { PerRun<DiskFaults>().full = full; }
  void OnRunBegan(Driver&) override { Apply(); }

  bool full = false;
};

DRIVE_WATCHER(Storage);

/// Ends the game as a phone's system does, by SIGKILL: nothing more runs, and nothing more reaches the disk. Frames and
/// writes are counted over the whole script, restarts included, so that a moment found in one run can be met again.
struct Death : Watcher {
  void OnRunBegan(Driver&) override {
    PerRun<DiskFaults>().failsNext = [this] {
      if (++writes == beforeWrite) Die(fmt::format("before write {}", writes));
      return false;
    };
  }
  void AfterFrame(Driver& driver, double) override {
    if (driver.Frames() == afterFrame) Die(fmt::format("after frame {}", afterFrame));
  }
  static void Die(const std::string& when) {
    fmt::print("killed {}\n", when);
    std::fflush(stdout);
    std::raise(SIGKILL);
  }

  int64_t afterFrame = -1;
  int64_t beforeWrite = -1;
  int64_t writes = 0;  ///< Each step that writes to storage: a file made, written, renamed, or a database commit.
};

DRIVE_WATCHER(Death);

}  // namespace

DRIVE_COMMAND("wait S", "runs S seconds of frames") { driver.Wait(arguments.Seconds(0)); }

DRIVE_COMMAND("clock +S|-S", "moves the device's clock") {
  driver.clock().Advance(TimeSpan::FromSeconds(arguments.Number(0)));
}

DRIVE_COMMAND("background S", "leaves the game for S seconds of the clock, and comes back") {
  const TimeSpan away = TimeSpan::FromSeconds(arguments.Seconds(0));
  driver.BeginAction();
  driver.Game().SetFocus(false);
  driver.clock().Advance(away);
  driver.Game().SetFocus(true);
  driver.Frame();
}

DRIVE_COMMAND("restart", "quits and starts again on the same data") {
  driver.BeginAction();
  driver.Quit();  // The next line boots, so that a `set-pref` or `clock` there comes before start-up.
}

DRIVE_COMMAND("network on|off", "whether the device is online; no request ever leaves the machine") {
  Connection& connection = driver.Get<Connection>();
  connection.reachable = arguments.Switch(0);
  if (driver.IsOpen()) connection.Apply();
}

DRIVE_COMMAND("disk full|free",
              "whether the device's storage is full: nothing can be written, from this start on too") {
  Storage& storage = driver.Get<Storage>();
  storage.full = arguments.Text(0) == "full";
  if (!storage.full && arguments.Text(0) != "free") Fail("expected full or free");
  if (driver.IsOpen()) storage.Apply();
}

DRIVE_COMMAND("die after frame N",
              "the game is killed, as a phone's system kills it, at the end of the script's Nth frame, counted over "
              "restarts as `moment` counts them") {
  driver.Get<Death>().afterFrame = static_cast<int64_t>(arguments.Number(0));
}

DRIVE_COMMAND("die before write N", "the same, just before the script's Nth write to storage") {
  driver.Get<Death>().beforeWrite = static_cast<int64_t>(arguments.Number(0));
}

DRIVE_COMMAND("moment", "prints the frames that the script has run and its writes to storage, restarts included") {
  fmt::print("frame {} write {}\n", driver.Frames(), driver.Get<Death>().writes);
}

DRIVE_COMMAND("size W H", "resizes the screen") {
  const Vec2i size(TruncateToInt(arguments.Number(0)), TruncateToInt(arguments.Number(1)));
  driver.options().screenSize = size;
  if (driver.IsOpen()) Screen::SetSize(size.x, size.y);
}

DRIVE_COMMAND("until quit [S]",
              "waits until the game quits by itself; the next line starts it again on the same data") {
  driver.BeginAction();
  if (!driver.WaitUntil([] { return App::QuitRequested(); }, arguments.Seconds(0, kLongestWait))) {
    Fail("the game did not quit");
  }
  driver.Quit();
}

DRIVE_COMMAND("put-file NAME T", "writes a file of the phone's owner into the game's data folder") {
  const std::filesystem::path path = driver.options().dataDir / arguments.Text(0);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << arguments.Text(1);
}

DRIVE_COMMAND("expect file NAME T", "fails unless the data folder holds the file, its text fitting T (* is anything)") {
  std::ifstream in(driver.options().dataDir / arguments.Text(0));
  if (!in) Fail("there is no file {}", arguments.Text(0));
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  if (!Matches(text, arguments.Text(1))) Fail("{} holds \"{}\"", arguments.Text(0), text);
}

}  // namespace qz::drive
