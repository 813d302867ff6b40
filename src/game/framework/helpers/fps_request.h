#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Sets the frames a second that the game aims at, without waiting for the display's refresh.
class FPSRequest : public Component {
 private:
  ENGINE_TYPE(FPSRequest, Component);
  void OnCreate() override;

  int targetFPS = 60;
};

}  // namespace qz
