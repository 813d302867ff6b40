/*
 * Connects the state controller to the end-of-level screen in both directions: state changes
 * update the screen, and its buttons start levels.
 */
#include "game/framework/game_loop/state_based_game_loop_manager.h"

namespace qz {

ENGINE_DESCRIBE(StateBasedGameLoopManager) {
  FIELD(gameController).Note("Taken from this object when left out.");
  REQUIRED(stateUI);
}

void StateBasedGameLoopManager::OnCreate() {
  if (!gameController) gameController = Get<StateGameController>();
  gameController->StateChanged.Add(this, [this] { stateUI->SetState(gameController->CurrentState()); });
  gameController->StateChanged.Add(this, &StateBasedGameLoopManager::ShowOutcome);
  stateUI->GameOverUI()->Replay.Add(this, &StateBasedGameLoopManager::ReplayLevel);
  stateUI->GameOverUI()->Next.Add(this, [this] { gameController->StartNextLevel(); });
}

void StateBasedGameLoopManager::ShowOutcome() {
  const auto& session = gameController->CurrentSession();
  const bool won = session && session->levelController && session->levelController->IsVictory();
  // A win offers Next, a loss offers Replay, and without a session both are hidden. This runs on
  // every state change, even while the screen is hidden.
  stateUI->GameOverUI()->SetButtonGroup(session && !won, won);
}

void StateBasedGameLoopManager::ReplayLevel() {
  // Starting the same asset again removes the played copy and loads a new one.
  if (const auto& session = gameController->CurrentSession()) gameController->StartLevel(session->levelAsset);
}

}  // namespace qz
