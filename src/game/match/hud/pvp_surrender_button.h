#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace qz {

struct ClickedEventData;

/// Asks whether the player really leaves the fight, and if so surrenders the level.
class PvPSurrenderButton : public Component {
 public:
  void OnSurrenderButtonClicked();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(PvPSurrenderButton, Component);
  void HandleAnswer(const ClickedEventData& data);

  Ref<Button> m_Button;
};

}  // namespace qz
