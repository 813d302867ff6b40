#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Takes the player back to the main scene, where the boss map opens again, a few seconds after the fight's last
/// round. It stands in for the boss's end screen, which books the fight; until that screen is in the scene a won
/// fight moves the ladder nowhere.
class BossFightExit : public Component {
 public:
  void OnFinalRoundCompleted() { Start(LeaveAfter(delay)); }

  float delay = 4.f;  ///< Seconds, for the winner's camera and the pilots.

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(BossFightExit, Component);
  Routine LeaveAfter(float seconds);
};

}  // namespace qz
