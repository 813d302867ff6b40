/*
 * Restarts a confetti effect together with its sound, and works out a texture's size from a preset
 * or from the screen. `PlayFX` clears the effect at once and leaves the start to `Burst`, which
 * runs from a short timer.
 */
#include "game/foundation/widgets/looks/confetti_particle_ui.h"

#include <stdexcept>

#include "engine/audio/sound_source.h"
#include "engine/effects/particle_effect.h"
#include "engine/render/screen.h"

namespace qz {

ENGINE_DESCRIBE(ConfettiParticleUI) {
  REQUIRED(confettiFX);
  FIELD(confettiSound).Note("Its clip is the general effect Confetti.");
  ACTION(PlayFX);
}

ENGINE_DESCRIBE(TextureSize) {
  FIELD(m_Width);
  FIELD(m_Height);
}

void ConfettiParticleUI::PlayFX() {
  // Drops a start that is still waiting, so several calls within 0.01 seconds end in one burst and
  // one sound.
  m_PendingPlay.Stop();
  confettiFX->StopAndClear();
  m_PendingPlay = After(0.01f, [this] { Burst(); });
}

void ConfettiParticleUI::Burst() {
  confettiFX->Play();
  // The sound is optional, unlike the effect, which is used unchecked.
  if (confettiSound) confettiSound->PlayOnce(confettiSound->clip, 1.f);
}

TextureSize::TextureSize(TextureSizeOption option) : m_OptionValue(option) {
  if (option == TextureSizeOption::CustomSize) {
    throw std::invalid_argument("Custom size Bruh??? Are u kidding me??? Use the first constructor instead Bruh!!!");
  }
  if (option == TextureSizeOption::TextureFullscreen) {
    m_Width = Screen::Width();
    m_Height = Screen::Height();
  } else {
    // The option's number is the side itself: `Texture512x512` gives 512 by 512.
    m_Width = m_Height = static_cast<int>(option);
  }
}

int TextureSize::width() const {
  return m_OptionValue == TextureSizeOption::TextureFullscreen ? Screen::Width() : m_Width;
}

int TextureSize::height() const {
  return m_OptionValue == TextureSizeOption::TextureFullscreen ? Screen::Height() : m_Height;
}

}  // namespace qz
