/*
 * Clears the confetti at once and leaves the burst and its sound to a short delayed call, so
 * requests closer together than that delay end in one burst.
 */
#include "game/framework/view/confetti_particle_ui.h"

#include "engine/effects/particle_effect.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"

namespace qz {

ENGINE_DESCRIBE(ConfettiParticleUI) {
  REQUIRED(confettiFX);
  ACTION(PlayFX);
}

void ConfettiParticleUI::PlayFX() {
  m_PendingPlay.Stop();
  confettiFX->StopAndClear();
  m_PendingPlay = After(0.01f, [this] { Burst(); });
}

void ConfettiParticleUI::Burst() {
  confettiFX->Play();
  PlaySound(GeneralSFX::Confetti);
}

}  // namespace qz
