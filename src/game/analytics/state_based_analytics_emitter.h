#pragma once

#include "game/framework/game_loop/state_game_controller.h"

namespace qz {

/// Reports each start of a level, and each win or loss, by the level's place in the level list.
class StateBasedAnalyticsEmitter : public Component {
 private:
  ENGINE_TYPE(StateBasedAnalyticsEmitter, Component);
  /// An unset controller is taken from this object.
  void OnCreate() override;
  void OnPlaying();
  void OnGameEnded();
  int LevelIndex() const;

  Ref<StateGameController> gameController;
};

}  // namespace qz
