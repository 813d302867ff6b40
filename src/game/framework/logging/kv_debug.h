#pragma once

#include <exception>

#include "game/foundation/prelude.h"
#include "game/framework/logging/debug_text.h"

namespace qz {

/// The studio's tagged logger. Each line carries its tag and the game clock, the last physics step and the frame.
/// Its log operations exist only in builds that define KORVALO_DEBUG; elsewhere the `KVDEBUG_` macros vanish with
/// their arguments.
struct KVDebug {
  static constexpr const char* kDebugSymbol = "KORVALO_DEBUG";

  /// "KORVALODEBUG_<tag>:: <message> [Time: <game seconds> - FixedTime: <step seconds> - Frame: <frames>]"
  static std::string FormatLogMessage(const DebugText& message, std::string_view tag) {
    return fmt::format("KORVALODEBUG_{}:: {} [Time: {} - FixedTime: {} - Frame: {}]", tag, message.text, Time::Now(),
                       Time::PhysicsNow(), Time::FrameCount());
  }

#ifdef KORVALO_DEBUG
  // `context` is an object for a tool to point at; the line does not show it.
  static void Log(const DebugText& message, std::string_view tag = "Default", Ref<SceneObject> context = nullptr) {
    engine::Log(LogLevel::Info, FormatLogMessage(message, tag));
  }
  static void LogWarning(const DebugText& message, std::string_view tag = "Default",
                         Ref<SceneObject> context = nullptr) {
    engine::Log(LogLevel::Warning, FormatLogMessage(message, tag));
  }
  static void LogError(const DebugText& message, std::string_view tag = "Default", Ref<SceneObject> context = nullptr) {
    engine::Log(LogLevel::Error, FormatLogMessage(message, tag));
  }
  template <class... Args>
  static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    engine::LogWarning(format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    engine::LogError(format, std::forward<Args>(args)...);
  }
  static void LogException(const std::exception& exception, Ref<SceneObject> context = nullptr) {
    engine::LogException(exception);
  }
#endif
};

}  // namespace qz

#ifdef KORVALO_DEBUG
#define KVDEBUG_LOG(...) ::qz::KVDebug::Log(__VA_ARGS__)
#define KVDEBUG_LOG_WARNING(...) ::qz::KVDebug::LogWarning(__VA_ARGS__)
#define KVDEBUG_LOG_ERROR(...) ::qz::KVDebug::LogError(__VA_ARGS__)
#define KVDEBUG_LOG_WARNING_FORMAT(...) ::qz::KVDebug::LogWarningFormat(__VA_ARGS__)
#define KVDEBUG_LOG_ERROR_FORMAT(...) ::qz::KVDebug::LogErrorFormat(__VA_ARGS__)
#define KVDEBUG_LOG_EXCEPTION(...) ::qz::KVDebug::LogException(__VA_ARGS__)
#else
#define KVDEBUG_LOG(...) static_cast<void>(0)
#define KVDEBUG_LOG_WARNING(...) static_cast<void>(0)
#define KVDEBUG_LOG_ERROR(...) static_cast<void>(0)
#define KVDEBUG_LOG_WARNING_FORMAT(...) static_cast<void>(0)
#define KVDEBUG_LOG_ERROR_FORMAT(...) static_cast<void>(0)
#define KVDEBUG_LOG_EXCEPTION(...) static_cast<void>(0)
#endif
