/*
 * Watches the game controller's state and reports level starts, wins and losses to the analytics
 * manager. Both handlers hang on the one StateChanged signal and each lets only its own state
 * through, so a change to another state reports nothing. Without a manager nothing is reported
 * either.
 */
#include "game/analytics/state_based_analytics_emitter.h"

#include "game/analytics/level_analytics.h"

namespace qz {

ENGINE_DESCRIBE(StateBasedAnalyticsEmitter) { FIELD(gameController).Note("Taken from this object when left out."); }

void StateBasedAnalyticsEmitter::OnCreate() {
  if (!gameController) gameController = Get<StateGameController>();
  gameController->StateChanged.Add(this, &StateBasedAnalyticsEmitter::OnPlaying);
  gameController->StateChanged.Add(this, &StateBasedAnalyticsEmitter::OnGameEnded);
}

// Answers -1 when there is no session, or no level storage to look the level up in.
int StateBasedAnalyticsEmitter::LevelIndex() const {
  const auto& session = gameController->CurrentSession();
  return session && gameController->levelStorage ? gameController->levelStorage->GetLevelIndex(session->levelAsset)
                                                 : -1;
}

// Resuming from a pause counts as a start too.
void StateBasedAnalyticsEmitter::OnPlaying() {
  if (gameController->CurrentState() != StateGameController::State::Playing) return;
  if (const auto manager = AnalyticsManager::Instance()) LevelStartedEvent::LevelStarted(manager, LevelIndex());
}

void StateBasedAnalyticsEmitter::OnGameEnded() {
  if (gameController->CurrentState() != StateGameController::State::GameEnded) return;
  const auto manager = AnalyticsManager::Instance();
  if (!manager) return;
  const auto& session = gameController->CurrentSession();
  // A game that ends without a session or a level controller counts as lost.
  if (session && session->levelController && session->levelController->IsVictory()) {
    LevelAchievedEvent::LevelAchieved(manager, LevelIndex());
  } else {
    LevelFailedEvent::LevelFailed(manager, LevelIndex());
  }
}

}  // namespace qz
