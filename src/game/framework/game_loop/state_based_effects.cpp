/*
 * Plays sounds and particles when a level ends, by listening to the controller's StateChanged.
 * Both components ask EndedInVictory, which reads the outcome from the session that the controller
 * still holds after the end.
 */
#include "game/framework/game_loop/state_based_effects.h"

#include "engine/audio/sound_source.h"
#include "engine/effects/particle_effect.h"

namespace qz {

bool EndedInVictory(const StateGameController& controller) {
  const auto& session = controller.CurrentSession();
  // False also means that no level has ended or that its controller is gone, so false alone does
  // not mean a loss.
  return controller.CurrentState() == StateGameController::State::GameEnded && session && session->levelController &&
         session->levelController->IsVictory();
}

ENGINE_DESCRIBE(StateBasedLevelEndSoundFX) {
  FIELD(_gameController).Note("Taken from this object when left out.");
  FIELD(winSound);
  FIELD(loseSound);
}

void StateBasedLevelEndSoundFX::OnCreate() {
  if (!_gameController) _gameController = Get<StateGameController>();
  _gameController->StateChanged.Add(this, &StateBasedLevelEndSoundFX::OnStateChanged);
}

void StateBasedLevelEndSoundFX::OnStateChanged() {
  // Without this check the lose sound would also play on changes to Playing or Pause, where
  // EndedInVictory is false.
  if (_gameController->CurrentState() != StateGameController::State::GameEnded) return;
  if (const auto sound = EndedInVictory(*_gameController) ? winSound : loseSound) sound->Play();
}

ENGINE_DESCRIBE(StateBasedWinParticleController) {
  REQUIRED(particle);
  FIELD(gameController).Note("Taken from this object when left out.");
}

void StateBasedWinParticleController::OnCreate() {
  if (!gameController) gameController = Get<StateGameController>();
  gameController->StateChanged.Add(this, &StateBasedWinParticleController::OnStateChanged);
}

void StateBasedWinParticleController::OnStateChanged() {
  if (EndedInVictory(*gameController)) particle->Play();
}

}  // namespace qz
