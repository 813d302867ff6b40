#pragma once

#include "game/weapons/melee/smasher_behaviour.h"

namespace qz {

class BladeStormContinousCollider;

/// A smasher whose blades, once it is down, spin for a while and keep cutting.
class BladeStormSmasherBehavior : public SmasherBehaviour {
 protected:
  Routine StartBehaviour_CR() override;

 private:
  ENGINE_TYPE(BladeStormSmasherBehavior, SmasherBehaviour);

  float m_WaitContinous = 1.f;                ///< Seconds from a strike to the spinning.
  float m_BladeStormContinousDuration = 3.f;  ///< Seconds of spinning.
  Ref<BladeStormContinousCollider> m_BladeStormContinousCollider;
};

}  // namespace qz
