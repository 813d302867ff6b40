#include "engine/core/log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Subscription {
  const LogListener* listener;  ///< Null once it has ended.
  std::function<void(const LogEntry&)> callback;
  bool running = false;
};

/// Belongs to the process, not to a run: tests listen across restarts, and destructors log to the very end.
struct LogState {
  std::recursive_mutex mutex;
  LogLevel consoleLevel = LogLevel::Warning;
  std::vector<std::shared_ptr<Subscription>> subscriptions;
};

LogState& State() {
  static auto* const state = new LogState;
  return *state;
}

void Print(LogLevel level, const char* message) {
  constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
  std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], message);
}

}  // namespace

void Log(LogLevel level, std::string message) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  const LogEntry entry{level, std::move(message)};
  if (level >= state.consoleLevel) Print(level, entry.message.c_str());
  for (const auto& subscription : std::vector(state.subscriptions)) {
    if (!subscription->listener || std::exchange(subscription->running, true)) continue;
    try {
      subscription->callback(entry);
    } catch (const std::exception& exception) {
      Print(LogLevel::Exception, exception.what());
    }
    subscription->running = false;
  }
}

void LogException(const std::exception& exception) { Log(LogLevel::Exception, exception.what()); }

void SetConsoleLogLevel(LogLevel level) {
  const std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

LogListener::LogListener(std::function<void(const LogEntry&)> callback) {
  const std::lock_guard lock(State().mutex);
  State().subscriptions.push_back(std::make_shared<Subscription>(this, std::move(callback)));
}

LogListener::~LogListener() {
  const std::lock_guard lock(State().mutex);
  std::erase_if(State().subscriptions, [this](const auto& subscription) {
    if (subscription->listener == this) subscription->listener = nullptr;
    return !subscription->listener;
  });
}

}  // namespace engine
