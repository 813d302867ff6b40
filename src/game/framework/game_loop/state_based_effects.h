#pragma once

#include "game/framework/game_loop/state_game_controller.h"

namespace engine {
class ParticleEffect;
class SoundSource;
}  // namespace engine

namespace qz {

/// Plays one sound when a level is won and another when it is lost.
class StateBasedLevelEndSoundFX : public Component {
 private:
  ENGINE_TYPE(StateBasedLevelEndSoundFX, Component);
  /// An unset controller is taken from this object.
  void OnCreate() override;
  void OnStateChanged();

  Ref<StateGameController> _gameController;
  Ref<SoundSource> winSound, loseSound;
};

/// Plays a particle effect when a level is won.
class StateBasedWinParticleController : public Component {
 private:
  ENGINE_TYPE(StateBasedWinParticleController, Component);
  /// An unset controller is taken from this object.
  void OnCreate() override;
  void OnStateChanged();

  Ref<ParticleEffect> particle;
  Ref<StateGameController> gameController;
};

/// Whether the level that just ended was won.
bool EndedInVictory(const StateGameController& controller);

}  // namespace qz
