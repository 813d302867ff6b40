#pragma once

#include "game/weapons/melee/smasher_behaviour.h"

namespace qz {

class VORoviTween;

/// A heavy hammer that waits a while before its first blow and flashes a warning before each one.
class FlatHammerSmasherBehavior : public SmasherBehaviour {
 protected:
  Routine StartSmasher() override;
  Routine StartBehaviour_CR() override;

 private:
  ENGINE_TYPE(FlatHammerSmasherBehavior, SmasherBehaviour);
  void PlayWarning();
  void RewindWarning();

  float m_StartDelay = 3.f;  ///< Seconds frozen after it starts.
  Ref<VORoviTween> m_WarningColorAnimation;
};

}  // namespace qz
