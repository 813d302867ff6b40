#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Switches its own object off a while after each time it is switched on.
class DisabledGameObjectAfterAPeriodOfTime : public Component {
 protected:
  void OnEnable() override { elapsedTime = 0.f; }
  void OnDisable() override { elapsedTime = 0.f; }
  void OnFrame() override;

 private:
  ENGINE_TYPE(DisabledGameObjectAfterAPeriodOfTime, Component);

  float disableTime = 1.f;  ///< Seconds.
  float elapsedTime = 0.f;
};

}  // namespace qz
