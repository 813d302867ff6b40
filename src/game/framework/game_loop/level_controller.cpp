/*
 * Ends a level when the win or lose code is raised, keeping which of the two it was for IsVictory.
 */
#include "game/framework/game_loop/level_controller.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"

namespace qz {

ENGINE_DESCRIBE(LevelController) {
  ACTION(StartLevel);
  ACTION(EndLevel);
}

ENGINE_DESCRIBE(BaseLevelController) {}

void BaseLevelController::OnCreate() {
  GameEventHandler::AddActionEvent(LevelEventCode::OnWinLevel, this, &BaseLevelController::OnWinLevel);
  GameEventHandler::AddActionEvent(LevelEventCode::OnLoseLevel, this, &BaseLevelController::OnLoseLevel);
}

void BaseLevelController::OnWinLevel() {
  // Stored before EndLevel, which raises LevelEnded, so that its handlers can already ask for the
  // outcome.
  isVictory = true;
  EndLevel();
}

void BaseLevelController::OnLoseLevel() {
  isVictory = false;
  EndLevel();
}

}  // namespace qz
