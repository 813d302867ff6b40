/*
 * Describes the game-wide settings asset: the developer switch and the log configuration.
 */
#include "game/framework/boot/game_data_so.h"

namespace qz {

ENGINE_DESCRIBE(GameDataSO) {
  FIELD(m_IsDevMode).Note("Developer mode: the cheat panel, the log file and test switches. Off for players.");
  FIELD(m_LogConfig);
}

}  // namespace qz
