#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// The levels of entry whose stack trace the log file keeps. An entry of level t (error 0, assert 1, warning 2, log 3,
/// exception 4) has the flag 1 << t.
ENGINE_FLAGS(StackTraceLogType, None = 0, Error = 1, Assert = 2, Warning = 4, Log = 8, Exception = 16);

/// What the log file does.
struct LogConfig {
  ENGINE_RECORD(LogConfig);

  bool m_IsEnableLogOnBuild = false;  ///< For console logging in release builds; the log file does not read it.
  bool m_IsSaveLogFile = false;
  StackTraceLogType m_SaveStackTraceLogType = StackTraceLogType::None;

  bool isEnableLogOnBuild() const { return m_IsEnableLogOnBuild; }
  bool isSaveLogFile() const { return m_IsSaveLogFile; }
  StackTraceLogType saveStackTraceLogType() const { return m_SaveStackTraceLogType; }
};

}  // namespace qz
