#pragma once

#include <filesystem>
#include <string>

#include "engine/core/date_time.h"
#include "game/framework/logging/log_config.h"

namespace qz {

/// The kinds of entry, as the log file names them.
ENGINE_ENUM(LogType, Error, Assert, Warning, Log, Exception);

/// Writes every entry of the log to one file for each run, in developer builds, so that testers can hand a log in.
/// The file is flushed at each pause and closed at the quit signal.
struct KVFileLogHandler {
  static constexpr int k_OneKb = 1024;        ///< First capacity of the text buffer, in characters.
  static constexpr int k_BufferSize = 16384;  ///< Of the file, in bytes.

  /// What the load-time hook does: opens the file only when the game data asks for it.
  static void OnEngineInitialized(bool isSaveLogFile, const LogConfig& logConfig);
  /// Opens the file and starts listening. Does nothing once the file is open.
  static void Initialize(const LogConfig& logConfig);
  static bool IsOpen();
  /// The file of this run; empty until it is open.
  static std::filesystem::path Path();

  /// "Log/<product>_<version>_<device>_<model>_<ddMMHHmmsstt>.log" under the data folder. Separators of paths in the
  /// device's texts become "_", so that they can only name a file in that folder.
  static std::filesystem::path PathFor(const std::filesystem::path& dataFolder, const DateTime& localNow);
  static void OnLogMessageReceived(const std::string& logMessage, const std::string& stackTrace, LogType type);
  static std::string FormatLogMessage(const std::string& logMessage, const std::string& stackTrace, LogType type);
  static bool IsAbleToSaveStackTrace(const std::string& stackTrace, LogType type);

  static void OnPause();
  static void OnQuit();
};

/// "ddMMHHmmsstt": day, month, 24-hour hour, minute, second, then "AM" or "PM".
std::string FormatLogFileTime(const DateTime& time);
/// The text with each "/" and "\" turned into "_".
std::string WithoutPathSeparators(std::string text);

}  // namespace qz
