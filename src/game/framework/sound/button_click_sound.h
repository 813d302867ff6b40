#pragma once

#include "game/framework/sound/sound_id.h"

namespace qz {

/// Plays a sound at each click of the button on its object.
class ButtonClickSound : public Component {
 public:
  void OnButtonClicked();

 private:
  ENGINE_TYPE(ButtonClickSound, Component);
  void OnStart() override;

  SoundID m_SoundEnum{"UITapButton", "GeneralSFX"};
  float m_Volumn = 1.f;
};

}  // namespace qz
