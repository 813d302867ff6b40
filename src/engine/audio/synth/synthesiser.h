#pragma once

#include "engine/audio/samples.h"

namespace engine {

struct Recipe;

/// No synthesised value is larger than this.
inline constexpr float kSynthesisCeiling = 0.9f;

/// Seconds that the sound will last; known without making it.
float LengthOf(const Recipe& recipe);

/// Makes the sound. It touches nothing else, so any thread may call it.
Samples Synthesise(const Recipe& recipe);

}  // namespace engine
