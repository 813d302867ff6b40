/*
 * Checks that a listener may log, and end another listener, in the middle of a delivery.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, ListenersMayLogAndLeaveWhileHearing) {
  std::vector<std::string> heard;
  std::optional<LogListener> leaver;
  const LogListener echo([&](const LogEntry& entry) {
    leaver.reset();
    LogInfo("echo of {}", entry.message);
  });
  leaver.emplace([](const LogEntry&) { ADD_FAILURE() << "called after its end"; });
  const LogListener recorder([&](const LogEntry& entry) { heard.push_back(entry.message); });

  LogInfo("{} robots", 2);
  // The echo is logged inside the first listener's call, so the recorder hears it before the entry
  // that caused it.
  EXPECT_EQ(heard, (std::vector<std::string>{"echo of 2 robots", "2 robots"}));
}

}  // namespace
}  // namespace engine
