#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Colours the `team` slot of every mesh below it by the side whose layer it is on. No skin covers that slot.
class TeamPaint : public Component {
 private:
  ENGINE_TYPE(TeamPaint, Component);
  void OnStart() override;

  Color ownColor;
  Color enemyColor;
};

}  // namespace qz
