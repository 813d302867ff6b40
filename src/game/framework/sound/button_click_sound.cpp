/*
 * Links a button's click to a one-shot: OnStart hooks the handler onto the button of the same
 * object, and each click plays the authored sound at the authored volume.
 */
#include "game/framework/sound/button_click_sound.h"

#include "engine/ui/controls/button.h"
#include "game/framework/sound/sound_manager.h"

namespace qz {

ENGINE_DESCRIBE(ButtonClickSound) {
  FIELD(m_SoundEnum);
  FIELD(m_Volumn);
  ACTION(OnButtonClicked);
}

void ButtonClickSound::OnStart() {
  if (const Ref<Button> button = Get<Button>()) button->onClick.Add(this, &ButtonClickSound::OnButtonClicked);
}

void ButtonClickSound::OnButtonClicked() {
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySFX(m_SoundEnum.value(), m_Volumn);
}

}  // namespace qz
