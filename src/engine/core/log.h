#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string message;
};

/// Prints to standard error and tells the listeners. Any thread may log; listeners run on that thread.
void Log(LogLevel level, std::string message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

void LogException(const std::exception& exception);

/// Entries below this level (at first `Warning`) are not printed. Listeners hear everything.
void SetConsoleLogLevel(LogLevel level);

/// Hears every entry for as long as it lives, except those that it logs itself while hearing one.
class LogListener {
 public:
  explicit LogListener(std::function<void(const LogEntry&)> callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
};

}  // namespace engine
