#pragma once

#include <cstdint>

#include "engine/audio/samples.h"

namespace engine {

/// What a stretch of the mix sounds like, for judging it without ears. Levels are in decibels of full scale.
struct MixMeasures {
  float seconds = 0.f;
  float peak = -120.f;           ///< The highest sample.
  float loudness = -120.f;       ///< The mean power of the whole stretch.
  float loudestSecond = -120.f;  ///< The mean power of its loudest second.
  int64_t clippedSamples = 0;    ///< Samples at full scale, which the listener hears as a crackle.
  int silences = 0;              ///< Stretches quieter than `kSilence` that last over a second.
  float longestSilence = 0.f;    ///< Seconds.

  static constexpr float kSilence = -60.f;
};

MixMeasures MeasureMix(const Samples& samples);

}  // namespace engine
