/*
 * Exposes the end-of-match timings as editable fields of the asset.
 */
#include "game/match/gameover/pvp_game_over_config_so.h"

namespace qz {

ENGINE_DESCRIBE(PVPGameOverConfigSO) {
  FIELD(TimeMoveWinCamDuration);
  FIELD(TimeEndWaitWinCamera);
  FIELD(TimeWaitCharacter);
}

}  // namespace qz
