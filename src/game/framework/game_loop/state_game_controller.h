#pragma once

#include "game/framework/game_loop/level_asset.h"
#include "game/framework/values/player_pref_persistent.h"

namespace qz {

/// One running level, with the asset it was loaded from.
struct GameSession {
  Ref<LevelAsset> levelAsset;
  Ref<LevelController> levelController;
};

/// The loop over levels: loads one, waits for its end, and remembers the highest one won.
class StateGameController : public Component {
 public:
  ENGINE_NESTED_ENUM(State, Prepare, Playing, Pause, GameEnded);

  State CurrentState() const { return currentState; }
  /// The running level or the last one; none before the first.
  const std::optional<GameSession>& CurrentSession() const { return currentSession; }

  virtual void Prepare();
  virtual void Pause();
  virtual void Resume();
  /// The one after the last that was won.
  virtual void StartNextLevel();
  /// Ignored while another level is loading.
  virtual void StartLevel(Ref<LevelAsset> level);

  Event<> StateChanged;
  Ref<LevelStorage> levelStorage;

 protected:
  void SetCurrentState(State state);
  virtual Routine UnloadLevel();
  virtual Routine StartGameLoop(Ref<LevelAsset> level);
  /// Lasts as long as the level.
  virtual Routine GameLoopCR(GameSession session);

  PlayerPrefPersistent::Int playerAchievedLevel{"PLAYER_ACHIEVED_LEVEL", -1};

 private:
  ENGINE_TYPE(StateGameController, Component);

  State currentState = State::GameEnded;
  std::optional<GameSession> currentSession;
  RoutineHandle levelLoading;
};

}  // namespace qz
