#pragma once

#include "game/framework/game_loop/game_over_ui.h"

namespace qz {

/// Plays the levels one after another: starts the next when the scene starts, shows the end-of-level screen with the
/// button that fits the outcome, and replays or moves on when the player asks.
class StateBasedGameLoopManager : public Component {
 protected:
  /// An unset controller is taken from this object.
  void OnCreate() override;
  void OnStart() override { gameController->StartNextLevel(); }

  Ref<StateGameController> gameController;
  Ref<StateUIController> stateUI;

 private:
  ENGINE_TYPE(StateBasedGameLoopManager, Component);
  void ShowOutcome();
  void ReplayLevel();
};

}  // namespace qz
