/*
 * Describes `ParticlePoolSO` to the engine, with no fields of its own.
 */
#include "game/foundation/pools/particle_pool.h"

namespace qz {

ENGINE_DESCRIBE(ParticlePoolSO) {}

}  // namespace qz
