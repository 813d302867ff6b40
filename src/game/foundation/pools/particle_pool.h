#pragma once

#include "engine/effects/particle_effect.h"
#include "game/foundation/pools/object_pool.h"

namespace qz {

/// A pool of particle effects.
class ParticlePoolSO : public ObjectPoolSO<ParticleEffect> {
  ENGINE_TYPE(ParticlePoolSO, ObjectPoolSO<ParticleEffect>);
};

}  // namespace qz
