/*
 * Runs levels as a chain of routines: StartLevel removes the last level, loads the new one, then
 * hands it to GameLoopCR, which waits for its end. The session outlives the end of its level, so
 * that listeners can read the outcome and the next start knows what to unload.
 */
#include "game/framework/game_loop/state_game_controller.h"

namespace qz {

ENGINE_DESCRIBE(StateGameController) {
  FIELD(levelStorage);
  ACTION(StartNextLevel);
  ACTION(StartLevel);
  ACTION(Prepare);
  ACTION(Pause);
  ACTION(Resume);
}

void StateGameController::SetCurrentState(State state) {
  // The new state is stored before the event, so handlers read it; setting the same state again
  // raises nothing.
  if (std::exchange(currentState, state) != state) StateChanged.Raise();
}

void StateGameController::Prepare() {
  if (currentState == State::GameEnded) SetCurrentState(State::Prepare);
}

void StateGameController::Pause() {
  if (currentState != State::Playing) return;
  currentSession->levelController->PauseLevel();
  SetCurrentState(State::Pause);
}

void StateGameController::Resume() {
  if (currentState != State::Pause) return;
  currentSession->levelController->ResumeLevel();
  SetCurrentState(State::Playing);
}

void StateGameController::StartNextLevel() {
  if (!levelStorage) return LogWarning("LevelStorage is null");
  // With nothing won the saved value is -1, which gives index 0. After the last of 5 levels, index
  // 4, it asks for 5 and the storage loops back.
  StartLevel(levelStorage->GetLevel(playerAchievedLevel.GetValue() + 1, LevelStorage::EndOfLevelBehaviour::LoopBack));
}

void StateGameController::StartLevel(Ref<LevelAsset> level) {
  if (!levelLoading.IsRunning()) levelLoading = Start(StartGameLoop(level));
}

Routine StateGameController::UnloadLevel() {
  if (!currentSession) co_return;
  const auto unload = currentSession->levelAsset->UnLoadLevelAsync(currentSession->levelController);
  co_await Until([unload] { return unload->Finished(); });
}

Routine StateGameController::StartGameLoop(Ref<LevelAsset> level) {
  co_await UnloadLevel();
  const auto load = level->LoadLevelAsync();
  co_await Until([load] { return load->Finished(); });
  // Started on its own rather than awaited, so that levelLoading finishes here; otherwise
  // StartLevel would be ignored until the level had ended.
  Start(GameLoopCR({level, load->GetLevelController()}));
}

Routine StateGameController::GameLoopCR(GameSession session) {
  // Set before the state, because handlers of StateChanged read the session, and Pause relies on
  // it existing while Playing.
  currentSession = session;
  SetCurrentState(State::Playing);
  Object listener;  // Lives as long as this routine, which may be stopped at any wait.
  bool ended = false;
  session.levelController->LevelEnded.Add(&listener, [&ended] { ended = true; });
  co_await Until([&ended] { return ended; });
  SetCurrentState(State::GameEnded);
  if (levelStorage && session.levelController && session.levelController->IsVictory()) {
    playerAchievedLevel.SetValue(levelStorage->GetLevelIndex(session.levelAsset));
  }
}

}  // namespace qz
