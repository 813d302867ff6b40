/*
 * Passes clicks on the two buttons of the end-of-level screen on as the Replay and Next events,
 * and switches the whole screen with the game's state. Visibility of the screen and choice of
 * buttons are separate calls, so a caller makes both.
 */
#include "game/framework/game_loop/game_over_ui.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"

namespace qz {

ENGINE_DESCRIBE(GameOverUI) {
  REQUIRED(replayButton);
  REQUIRED(nextButton);
  FIELD(title);
}

void GameOverUI::OnCreate() {
  replayButton->onClick.Add(this, [this] { Replay.Raise(); });
  nextButton->onClick.Add(this, [this] { Next.Raise(); });
}

void GameOverUI::SetTitle(std::string text) {
  // The title may be left unset, unlike the buttons; the text is then dropped.
  if (title) title->SetText(std::move(text));
}

void GameOverUI::SetButtonGroup(bool enableReplay, bool enableNext) {
  replayButton->object()->SetActive(enableReplay);
  nextButton->object()->SetActive(enableNext);
}

ENGINE_DESCRIBE(StateUIController) { REQUIRED(gameOverUI); }

void StateUIController::SetState(StateGameController::State state) {
  switch (state) {
    case StateGameController::State::Prepare:
    case StateGameController::State::Playing:
    case StateGameController::State::Pause:
      gameOverUI->object()->SetActive(false);
      break;
    case StateGameController::State::GameEnded:
      gameOverUI->object()->SetActive(true);
      break;
  }
}

}  // namespace qz
