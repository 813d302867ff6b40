/*
 * Sets one scaling mode on all particle effects found by an effect's child search, and draws
 * numbers from a spread.
 */
#include "game/foundation/helpers/scene/particle_helpers.h"

#include "engine/core/math/random.h"

namespace qz {

void ChangeParticleScalingMode(Ref<ParticleEffect> effect, ParticleScaling scalingMode) {
  for (const Ref<ParticleEffect>& layer : effect->GetAllInChildren<ParticleEffect>()) layer->scaling = scalingMode;
}

float RandomRange(Spread spread) { return Random().Range(spread.min, spread.max); }

}  // namespace qz
