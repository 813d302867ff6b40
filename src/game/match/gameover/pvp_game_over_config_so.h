#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// The three timings of the end of a match, in seconds, shared by the winner camera and the end screens.
class PVPGameOverConfigSO : public Asset {
 public:
  float TimeMoveWinCamDuration = 1.2f;  ///< The camera's blend onto the winner.
  float TimeEndWaitWinCamera = 1.5f;    ///< The winner held in view after the blend.
  float TimeWaitCharacter = 1.f;        ///< The pilots shown before the board.

 private:
  ENGINE_TYPE(PVPGameOverConfigSO, Asset);
};

}  // namespace qz
