#pragma once

#include "engine/effects/particle_effect.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Sets the scaling of the effect and of every layer on the active objects below it.
void ChangeParticleScalingMode(Ref<ParticleEffect> effect, ParticleScaling scalingMode);

/// A number between the ends of an effect's setting, from the game's random source.
float RandomRange(Spread spread);

}  // namespace qz
