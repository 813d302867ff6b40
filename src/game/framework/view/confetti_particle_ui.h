#pragma once

#include "game/foundation/singleton.h"

namespace engine {
class ParticleEffect;
}  // namespace engine

namespace qz {

/// The celebration of a screen: a burst of confetti with its sound. Reached through `Instance()`.
class ConfettiParticleUI : public Singleton<ConfettiParticleUI> {
 public:
  /// Starts it again from nothing.
  void PlayFX();

 private:
  ENGINE_TYPE(ConfettiParticleUI, Singleton<ConfettiParticleUI>);
  void Burst();

  Ref<ParticleEffect> confettiFX;
  RoutineHandle m_PendingPlay;
};

}  // namespace qz
