#pragma once

#include "game/framework/game_loop/state_game_controller.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qz {

/// The end-of-level screen, with a button to play the level again and one for the next level.
class GameOverUI : public Component {
 public:
  void SetTitle(std::string text);
  /// Shows or hides each button.
  virtual void SetButtonGroup(bool enableReplay, bool enableNext);

  Event<> Replay, Next;

 private:
  ENGINE_TYPE(GameOverUI, Component);
  void OnCreate() override;

  Ref<Button> replayButton, nextButton;
  Ref<Text> title;
};

/// Shows the end-of-level screen while the game has ended, and hides it otherwise.
class StateUIController : public Component {
 public:
  void SetState(StateGameController::State state);
  Ref<qz::GameOverUI> GameOverUI() const { return gameOverUI; }

 private:
  ENGINE_TYPE(StateUIController, Component);

  Ref<qz::GameOverUI> gameOverUI;
};

}  // namespace qz
