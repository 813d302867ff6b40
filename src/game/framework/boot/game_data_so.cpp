#include "game/framework/boot/game_data_so.h"

namespace qz {

ENGINE_DESCRIBE(LogConfig) {
  FIELD(m_IsEnableLogOnBuild);
  FIELD(m_IsSaveLogFile).Note("Writes the run's log to a file under the data folder.");
  FIELD(m_SaveStackTraceLogType).Note("The levels whose stack trace goes into the log file.");
}

ENGINE_DESCRIBE(GameDataSO) {
  FIELD(m_IsDevMode).Note("Developer mode: the cheat panel, the log file and test switches. Off for players.");
  FIELD(m_LogConfig);
}

}  // namespace qz
