#pragma once

#include "engine/effects/particle_effect.h"
#include "game/foundation/prelude.h"

namespace qz {

/// An effect copy that goes back to the bullet pool by itself once all its particles have died.
class VFXReturnPool : public Component {
 public:
  /// Plays this copy, just taken for `original`, and returns it under that template when it has died out.
  void PlayThenReturn(Ref<VFXReturnPool> original);
  Ref<ParticleEffect> Effect() const { return ps; }

 private:
  ENGINE_TYPE(VFXReturnPool, Component);
  Routine ReturnWhenDead();

  Ref<ParticleEffect> ps;
  Ref<VFXReturnPool> original;
  RoutineHandle waitRoutine;
};

}  // namespace qz
