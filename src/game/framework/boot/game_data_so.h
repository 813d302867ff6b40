#pragma once

#include "game/foundation/singleton.h"

namespace qz {

/// The log levels whose stack trace the log file keeps.
ENGINE_FLAGS(StackTraceLogType, None = 0, Error = 1, Assert = 2, Warning = 4, Log = 8, Exception = 16);

/// What the log file does.
struct LogConfig {
  ENGINE_RECORD(LogConfig);

  bool m_IsEnableLogOnBuild = false;
  bool m_IsSaveLogFile = false;
  StackTraceLogType m_SaveStackTraceLogType = StackTraceLogType::None;
};

/// The game-wide settings: developer mode and logging. Nothing changes them while the game runs. The log switches
/// count only in developer mode.
class GameDataSO : public SingletonSO<GameDataSO> {
 public:
  bool isDevMode() const { return m_IsDevMode; }
  bool isEnableLogOnBuild() const { return m_IsDevMode && m_LogConfig.m_IsEnableLogOnBuild; }
  bool isSaveLogFile() const { return m_IsDevMode && m_LogConfig.m_IsSaveLogFile; }
  LogConfig logConfig() const { return m_LogConfig; }

 private:
  ENGINE_TYPE(GameDataSO, SingletonSO<GameDataSO>);

  bool m_IsDevMode = false;
  LogConfig m_LogConfig;
};

}  // namespace qz
