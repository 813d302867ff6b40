#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <mutex>
#include <span>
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
  // Copied, as a listener may come or go while one hears; a few fit on the stack, so that logging takes no memory
  // beyond the message's own.
  constexpr size_t kInPlace = 8;
  std::array<std::shared_ptr<Subscription>, kInPlace> inPlace;
  std::vector<std::shared_ptr<Subscription>> spilled;
  std::span<const std::shared_ptr<Subscription>> hearing;
  if (state.subscriptions.size() <= kInPlace) {
    std::ranges::copy(state.subscriptions, inPlace.begin());
    hearing = std::span(inPlace).first(state.subscriptions.size());
  } else {
    spilled = state.subscriptions;
    hearing = spilled;
  }
  for (const auto& subscription : hearing) {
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
