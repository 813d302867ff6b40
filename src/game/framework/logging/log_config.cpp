/*
 * Describes the log settings to the engine, with notes on the two that shape the log file.
 */
#include "game/framework/logging/log_config.h"

namespace qz {

ENGINE_DESCRIBE(LogConfig) {
  FIELD(m_IsEnableLogOnBuild);
  FIELD(m_IsSaveLogFile).Note("Writes the run's log to a file under the data folder.");
  FIELD(m_SaveStackTraceLogType).Note("The levels whose stack trace goes into the log file.");
}

}  // namespace qz
