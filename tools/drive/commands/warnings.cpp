// The warnings that the game logs.
#include "drive/command.h"
#include "engine/core/log.h"

namespace qz::drive {
namespace {

/// Every warning logged while the script runs, restarts included.
class Warnings : public Watcher {
 public:
  std::vector<std::string> logged;

 private:
  // Declared after `logged`, so the list exists before the first entry arrives and until the
  // listener is gone. It takes this one level alone; errors are gathered by the driver.
  LogListener listener_{[this](const LogEntry& entry) {
    if (entry.level == LogLevel::Warning) logged.push_back(entry.message);
  }};
};

DRIVE_WATCHER(Warnings);

}  // namespace

DRIVE_COMMAND("expect warnings \"T\" N", "at most N of the warnings logged since the script began contain T") {
  const std::string& text = arguments.Text(0);
  const double most = arguments.Number(1);
  std::vector<std::string> found;
  for (const std::string& warning : driver.Get<Warnings>().logged) {
    if (warning.find(text) != std::string::npos) found.push_back(warning);
  }
  // Repeats of one message count each time. With two matches, N of 2 passes and N of 1 fails; N of
  // 0 allows none.
  if (static_cast<double>(found.size()) <= most) return;
  std::string listed;
  for (const std::string& warning : found) listed += "\n  " + warning;
  Fail("{} warnings contain \"{}\", more than {}:{}", found.size(), text, most, listed);
}

}  // namespace qz::drive
