#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace qz {

class PPrefBoolVariable;

/// The avatar button works only once the player has been through the first fight.
class PlayerDetailCanvasHandle : public Component {
 protected:
  void OnEnable() override;

 private:
  ENGINE_TYPE(PlayerDetailCanvasHandle, Component);

  Ref<PPrefBoolVariable> _fTUE_PVP;
  Ref<Button> _avatarButton;
};

}  // namespace qz
