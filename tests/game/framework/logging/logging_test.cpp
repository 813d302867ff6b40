/*
 * Checks what the logging helpers emit by listening to the engine's log, and what the file handler
 * stores by reading its file back. The listener turns each entry into one line of text, so a test
 * can compare a whole sequence of levels and messages at once. File tests open the handler with a
 * chosen configuration, feed it entries directly or through the log, and use the pause and quit
 * signals to get the text onto disk and the file closed.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_events.h"
#include "game/foundation/foundation_test.h"
#include "game/framework/logging/debug_pro.h"
#include "game/framework/logging/internal_logger.h"
#include "game/framework/logging/kv_debug.h"
#include "game/framework/logging/kv_file_log_handler.h"

namespace qz {
namespace {

using HightLightDebug::DebugPro;
using HightLightDebug::TextColor;
using HightLightDebug::TextStyle;

class LoggingTest : public FoundationTest {
 protected:
  /// What was logged since the last call, one "level: message" a line.
  std::string Heard() { return std::exchange(heard, ""); }

  // Declared before the listener that writes to it: members are destroyed in reverse order, so the
  // text outlives the listener.
  std::string heard;
  // Any level other than Info and Error is written as "warning".
  LogListener listener{[this](const LogEntry& entry) {
    heard += fmt::format("{}: {}\n",
                         entry.level == LogLevel::Info    ? "info"
                         : entry.level == LogLevel::Error ? "error"
                                                          : "warning",
                         entry.message);
  }};
};

TEST_F(LoggingTest, DebugProWrapsItsMessageInTheTagsOfItsName) {
  // Announces the error that ErrorRedBold logs on purpose further down.
  ExpectError("<b><color=red>x</color></b>");
  // A null message gives an empty text between the tags, and the number 42 below is formatted like
  // any other value.
  DebugPro::Red(nullptr);
  DebugPro::PinkBold("x");
  DebugPro::ErrorRedBold("x");
  DebugPro::WarningAquaBoldItalic(42);
  DebugPro::Italic("x");
  DebugPro::Log("m");
  // Tags nest as bold, italic, size, colour. The enum's name goes into the tag exactly as spelled,
  // while the plain Log above falls back to size 12 and silver.
  DebugPro::Log("m", TextColor::magent, TextStyle::boldItalic, 20);
  EXPECT_EQ(Heard(),
            "info: <color=red></color>\n"
            "info: <b><color=Magenta>x</color></b>\n"
            "error: <b><color=red>x</color></b>\n"
            "warning: <b><i><color=Aqua>42</color></i></b>\n"
            "info: <i>x</i>\n"
            "info: <size=12><color=silver>m</color></size>\n"
            "info: <b><i><size=20><color=magent>m</color></size></i></b>\n");
}

TEST_F(LoggingTest, AnInternalLoggerWritesOnlyWhenOnAndItsTagIsListed) {
  InternalLogger logger;
  // A new logger is off, so this is dropped. Once it is on, its initial tag lets "on" through.
  logger.LogWarning("off");
  logger.enableLogger = true;
  logger.Log("on");
  logger.tag = "ads";
  logger.LogError("unlisted");
  logger.tag = "default";
  // The list is read at each log call, so emptying it silences a logger that already exists.
  InternalLoggerSetting::Instance()->EnabledTags.clear();
  logger.Log("removed");
  EXPECT_EQ(Heard(), "info: on\n");
}

TEST_F(LoggingTest, TheTaggedLoggerVanishesWithItsArgumentsWithoutItsSymbol) {
  int evaluated = 0;
  // The increments sit inside the arguments on purpose: a macro that dropped the message but still
  // evaluated them would leave the count above 0.
  KVDEBUG_LOG(fmt::format("{}", ++evaluated), "Tag");
  KVDEBUG_LOG_ERROR(++evaluated);
  EXPECT_EQ(evaluated, 0);
  EXPECT_EQ(Heard(), "");
  // Three frames put the known value 3 into the message, while the two times are matched only by
  // their shape. The formatter works even though the macros are off.
  RunFrames(3);
  EXPECT_THAT(
      KVDebug::FormatLogMessage("hello", "Ads"),
      testing::MatchesRegex(R"(KORVALODEBUG_Ads:: hello \[Time: [0-9.e-]+ - FixedTime: [0-9.e-]+ - Frame: 3\])"));
}

class LogFileTest : public LoggingTest {
 protected:
  // Opens the file anew, so it sees only text that has reached the disk, not what a writer still
  // buffers. A file that cannot be opened reads as an empty string.
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Saving is switched on; the flags choose which log types are stored with their stack trace.
  static LogConfig WithTraces(StackTraceLogType types) {
    LogConfig config;
    config.m_IsSaveLogFile = true;
    config.m_SaveStackTraceLogType = types;
    return config;
  }
};

TEST_F(LogFileTest, OutsideDeveloperModeNoFileIsMade) {
  // The configuration asks for saving, yet the developer flag wins, and not even the folder is
  // created.
  KVFileLogHandler::OnEngineInitialized(false, WithTraces(StackTraceLogType::Error));
  EXPECT_FALSE(KVFileLogHandler::IsOpen());
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "Log"));
}

TEST_F(LogFileTest, EntriesGoToOneFileThatTheQuitSignalCloses) {
  // Error and Log get traces and Warning does not, which the entries below tell apart.
  KVFileLogHandler::OnEngineInitialized(true, WithTraces(StackTraceLogType::Error | StackTraceLogType::Log));
  ASSERT_TRUE(KVFileLogHandler::IsOpen());
  const auto path = KVFileLogHandler::Path();
  EXPECT_EQ(path.parent_path(), dataDir() / "Log");
  EXPECT_TRUE(path.filename().string().ends_with(".log"));

  LogInfo("Opened the shop");
  // An entry without a message is dropped whole, trace included. The later search for "trace" is
  // case-sensitive, so the header "StackTrace:" does not match it.
  KVFileLogHandler::OnLogMessageReceived("", "trace\n", LogType::Log);
  KVFileLogHandler::OnLogMessageReceived("Unsaved", "at Save()\nat Main()\n", LogType::Warning);
  KVFileLogHandler::OnLogMessageReceived("Broken", "at Save()\nat Main()\n", LogType::Error);
  KVFileLogHandler::OnLogMessageReceived("Short", "x", LogType::Log);
  // The pause signal puts the pending entries on disk, so the file can be read while it is still
  // open.
  GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationPause, true);
  const std::string flushed = Read(path);
  EXPECT_THAT(flushed, testing::HasSubstr(" - Log: Opened the shop\n"));
  EXPECT_THAT(flushed, testing::HasSubstr(" - Warning: Unsaved\n"));
  EXPECT_THAT(flushed, testing::HasSubstr(" - Error: Broken\nStackTrace:\nat Save()\nat Main()\n"));
  EXPECT_THAT(flushed, testing::HasSubstr(" - Log: Short\n"));
  EXPECT_THAT(flushed, testing::Not(testing::HasSubstr("trace")));
  // The trace already ends in a line break, so no blank line may follow it.
  EXPECT_THAT(flushed, testing::Not(testing::HasSubstr("at Save()\nat Main()\n\n")));

  GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationQuit);
  EXPECT_FALSE(KVFileLogHandler::IsOpen());
  LogInfo("After the end");
  EXPECT_THAT(Read(path), testing::Not(testing::HasSubstr("After the end")));
}

TEST_F(LogFileTest, TheNameKeepsToTheLogFolderAndItsTimeToTwoDigitsEach) {
  // The order is day, month, hour, minute, second, without the year. The hour runs to 23 and still
  // gets its AM or PM: 31 December, 23:59:00 gives 3112235900PM.
  EXPECT_EQ(FormatLogFileTime(DateTime(2026, 3, 4, 9, 5, 7)), "0403090507AM");
  EXPECT_EQ(FormatLogFileTime(DateTime(2026, 12, 31, 23, 59, 0)), "3112235900PM");
  // Each slash and backslash becomes an underscore while dots stay, so "../" turns into ".._" and
  // can no longer leave the folder.
  EXPECT_EQ(WithoutPathSeparators("Ann's ../../phone\\x"), "Ann's .._.._phone_x");
  const auto path = KVFileLogHandler::PathFor("/data", DateTime(2026, 3, 4, 10, 0, 0));
  EXPECT_EQ(path.parent_path(), std::filesystem::path("/data/Log"));
  EXPECT_EQ(path.filename().string().find_first_of("/\\"), std::string::npos);
  EXPECT_TRUE(path.filename().string().ends_with("_0403100000AM.log"));
}

}  // namespace
}  // namespace qz
