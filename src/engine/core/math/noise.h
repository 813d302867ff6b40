#pragma once

namespace engine {

/// Smooth gradient noise within [0, 1]: 0.5 at whole coordinates, and the same in every run.
float PerlinNoise(float x, float y = 0.f);

}  // namespace engine
