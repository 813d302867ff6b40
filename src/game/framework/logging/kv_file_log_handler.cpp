/*
 * Copies the engine's log entries to a file for the length of a run. `Initialize` opens the file,
 * attaches a listener and subscribes to pause and quit; until then the other calls find no writer
 * and write nothing. Pause flushes the file, and quit drops the listener and closes it. The
 * listener's callback shares ownership of the `Writer`, and its mutex keeps writing, flushing and
 * closing apart.
 */
#include "game/framework/logging/kv_file_log_handler.h"

#include <fstream>
#include <memory>
#include <mutex>

#include "engine/core/build_settings.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/application.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_events.h"

namespace qz {

namespace {

/// The open file. Entries come from any thread, so one is formatted and written at a time.
struct Writer {
  // Guards `file` and also `text`, which `Format` reuses from entry to entry.
  std::mutex mutex;
  std::ofstream file;
  std::vector<char> fileBuffer = std::vector<char>(KVFileLogHandler::k_BufferSize);
  std::string text;
  LogConfig config;
  std::filesystem::path path;

  // On the shared writer the caller must hold `mutex`, because the line is built in `text`.
  std::string Format(const std::string& message, const std::string& stackTrace, LogType type) {
    text.clear();
    const DateTime now = DateTime::Now();
    // Hours 0 and 12 both show as 12, and 15 shows as 3.
    const int hour12 = now.Hour() % 12 == 0 ? 12 : now.Hour() % 12;
    text += fmt::format("{}/{}/{} {}:{:02}:{:02} {} - {}: {}", now.Month(), now.Day(), now.Year(), hour12, now.Minute(),
                        now.Second(), now.Hour() < 12 ? "AM" : "PM", EnumValue(type).Name(), message);
    if (CanSaveStackTrace(stackTrace, type)) {
      // Leaves out the trace's last character, whatever it is. `CanSaveStackTrace` has refused
      // traces shorter than two characters, so at least one remains.
      text += fmt::format("\nStackTrace:\n{}", std::string_view(stackTrace).substr(0, stackTrace.size() - 1));
    }
    return text;
  }
  bool CanSaveStackTrace(const std::string& stackTrace, LogType type) const {
    // The type's number is a bit position in the configured mask: 2 tests `1 << 2`, which is 4.
    // The range check also keeps a negative number out of the shift.
    const int value = static_cast<int>(type);
    if (stackTrace.size() < 2 || value < 0 || value > 4) return false;
    return (static_cast<int>(config.m_SaveStackTraceLogType) & (1 << value)) != 0;
  }
  void Write(const std::string& message, const std::string& stackTrace, LogType type) {
    if (message.empty()) return;
    const std::scoped_lock lock(mutex);
    // Checked under the lock, so an entry that arrives after `OnQuit` has closed the file is
    // dropped.
    if (!file.is_open()) return;
    file << Format(message, stackTrace, type) << '\n';
  }
};

/// The run's handler: none until the file is opened.
struct FileLogState : Object {
  std::shared_ptr<Writer> writer;
  std::unique_ptr<LogListener> listener;
  bool quit = false;
};

FileLogState& State() { return PerRun<FileLogState>(); }

LogType TypeOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return LogType::Log;
    case LogLevel::Warning:
      return LogType::Warning;
    case LogLevel::Error:
      return LogType::Error;
    case LogLevel::Exception:
      return LogType::Exception;
  }
  return LogType::Log;
}

}  // namespace

// The day comes before the month, and the hour stays on the 24-hour clock despite the suffix: 7
// March, 15:04:05 gives "0703150405PM". The year is left out.
std::string FormatLogFileTime(const DateTime& time) {
  return fmt::format("{:02}{:02}{:02}{:02}{:02}{}", time.Day(), time.Month(), time.Hour(), time.Minute(), time.Second(),
                     time.Hour() < 12 ? "AM" : "PM");
}

// Keeps a device name from adding folders to the path: "A/B" becomes "A_B".
std::string WithoutPathSeparators(std::string text) {
  for (char& each : text) {
    if (each == '/' || each == '\\') each = '_';
  }
  return text;
}

std::filesystem::path KVFileLogHandler::PathFor(const std::filesystem::path& dataFolder, const DateTime& localNow) {
  const std::string name = fmt::format("{}_{}_{}_{}_{}.log", kBuildSettings.productName, kBuildSettings.version,
                                       WithoutPathSeparators(Device::Name()), WithoutPathSeparators(Device::Model()),
                                       FormatLogFileTime(localNow));
  return dataFolder / "Log" / name;
}

void KVFileLogHandler::OnEngineInitialized(bool isSaveLogFile, const LogConfig& logConfig) {
  if (isSaveLogFile) Initialize(logConfig);
}

void KVFileLogHandler::Initialize(const LogConfig& logConfig) {
  FileLogState& state = State();
  // A repeated call keeps the first file and its config, even after `OnQuit`, which closes the
  // file but leaves the writer in place.
  if (state.writer) return;
  auto writer = std::make_shared<Writer>();
  writer->path = PathFor(App::Config().dataDir, DateTime::Now());
  std::filesystem::create_directories(writer->path.parent_path());
  // Has to come before `open`, as a standard library may ignore a buffer set on a file that is
  // already open.
  writer->file.rdbuf()->pubsetbuf(writer->fileBuffer.data(), static_cast<std::streamsize>(writer->fileBuffer.size()));
  // Appends to a file of the same name, as opening it for reading and writing without truncation would.
  writer->file.open(writer->path, std::ios::out | std::ios::app);
  // Thrown before the state is changed, so after a failed open there is no writer and a later call
  // can try again.
  if (!writer->file) throw std::runtime_error("Cannot open the log file " + writer->path.string());
  writer->text.reserve(k_OneKb);
  writer->config = logConfig;
  state.writer = writer;
  // Entries from the engine's log are passed with an empty trace, so they get no stack trace part
  // whatever the config says.
  state.listener = std::make_unique<LogListener>(
      [writer](const LogEntry& entry) { writer->Write(entry.message, "", TypeOf(entry.level)); });
  GameEventHandler::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationPause, &state, [] { OnPause(); });
  GameEventHandler::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationQuit, &state, [] { OnQuit(); });
}

bool KVFileLogHandler::IsOpen() {
  const FileLogState& state = State();
  return state.writer && state.writer->file.is_open();
}

std::filesystem::path KVFileLogHandler::Path() { return State().writer ? State().writer->path : ""; }

void KVFileLogHandler::OnLogMessageReceived(const std::string& logMessage, const std::string& stackTrace,
                                            LogType type) {
  if (const auto& writer = State().writer) writer->Write(logMessage, stackTrace, type);
}

std::string KVFileLogHandler::FormatLogMessage(const std::string& logMessage, const std::string& stackTrace,
                                               LogType type) {
  const auto& writer = State().writer;
  // Without a shared writer, a temporary one with the default config formats the line, and no lock
  // is needed.
  if (!writer) return Writer().Format(logMessage, stackTrace, type);
  const std::scoped_lock lock(writer->mutex);
  return writer->Format(logMessage, stackTrace, type);
}

bool KVFileLogHandler::IsAbleToSaveStackTrace(const std::string& stackTrace, LogType type) {
  const auto& writer = State().writer;
  return writer && writer->CanSaveStackTrace(stackTrace, type);
}

void KVFileLogHandler::OnPause() {
  const auto& writer = State().writer;
  if (!writer) return;
  const std::scoped_lock lock(writer->mutex);
  // The file stays open, as the game may resume; flushing now saves the buffered lines if the
  // platform ends it while paused.
  if (writer->file.is_open()) writer->file.flush();
}

void KVFileLogHandler::OnQuit() {
  FileLogState& state = State();
  if (!state.writer || !state.writer->file.is_open()) return;
  // Goes before the lock is taken. An entry still on its way either gets the lock first and is
  // written, or finds the file closed and is skipped.
  state.listener.reset();
  const std::scoped_lock lock(state.writer->mutex);
  state.writer->file.flush();
  state.writer->file.close();
}

}  // namespace qz
